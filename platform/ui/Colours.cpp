/*
 * Recolours a widget by changing a few roles in a copy of its palette and setting that back, so
 * the other roles keep their colours.
 */
#include "platform/ui/Colours.h"

#include <QPalette>

namespace platform {

void setColours(QWidget* w, const QColor& text, const QColor& background, Fill fill,
                TextRoles roles) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (roles == TextRoles::AndButtons) palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
    }
    w->setPalette(palette);
    // Without a valid background the flag stays as it was, so changing just the text colour does
    // not undo an earlier fill.
    if (background.isValid()) w->setAutoFillBackground(fill == Fill::Own);
}

void setBlackBackground(QWidget* w) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Qt::black);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

}  // namespace platform
