#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// The texts of the program's black windows: lime for captions and figures, aqua for values.
inline const QColor kLime(0x00, 0xFF, 0x00);
inline const QColor kAqua(0x00, 0xFF, 0xFF);
inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kBlack(0x00, 0x00, 0x00);
inline const QColor kRed(0xFF, 0x00, 0x00);
// Pure blue is too dark to read on black.
inline const QColor kReadableBlue(0x40, 0x80, 0xFF);
// Notes beside the figures: seen, not shouting.
inline const QColor kAmber(0xE0, 0xB0, 0x40);

// The charts' lines: the zero line and the percentiles in a dark green, the slowest in purple.
inline const QColor kDarkGreen(0x00, 0x80, 0x00);
inline const QColor kPurple(0x80, 0x00, 0x80);
// Red bars shaded light at the top to dark at the bottom, outlined in the dark red.
inline const QColor kLightRed(0xFF, 0x96, 0x96);
inline const QColor kDarkRed(0x80, 0x00, 0x00);
// Blue bars with a darker outline.
inline const QColor kBarBlue(0x00, 0x80, 0xFF);
inline const QColor kBarOutline(0x00, 0x40, 0x80);

// The classic light face of tabs and buttons.
inline const QColor kClassicFace(0xD4, 0xD0, 0xC8);
// A dark groove behind a progress bar, so that the whole 100 shows.
inline const QColor kGroove(0x30, 0x30, 0x30);

// The map of the field: its frame and grid in greys, the cells that cost the player in a hot
// orange with their figures in a pale one.
inline const QColor kMapFrame(0x60, 0x60, 0x60);
inline const QColor kMapGrid(0x26, 0x26, 0x26);
inline const QColor kHeat(0xFF, 0x40, 0x00);
inline const QColor kHeatText(0xFF, 0xC8, 0xA0);

// Who paints a widget's background once it has one of its own.
enum class Fill {
    Own,     // the widget fills it
    Parent,  // the widget leaves it to what lies beneath
};

// The palette roles that take a text colour.
enum class TextRoles {
    Plain,       // WindowText and Text
    AndButtons,  // and ButtonText
};

// Gives the widget its text colour and, when background is valid, a background colour (Window
// and Base) painted as fill says; without one the widget keeps its background as it was.
void setColours(QWidget* w, const QColor& text, const QColor& background = QColor(),
                Fill fill = Fill::Own, TextRoles roles = TextRoles::Plain);

// A black background the widget fills itself, its text colours left as they are.
void setBlackBackground(QWidget* w);

}  // namespace platform
