#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// The texts of the program's black windows: lime for captions and figures, aqua for values.
inline const QColor kLime(0x00, 0xFF, 0x00);
inline const QColor kAqua(0x00, 0xFF, 0xFF);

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
