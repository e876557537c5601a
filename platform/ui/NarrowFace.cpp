#include "platform/ui/NarrowFace.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace platform {

void narrowToFit(QWidget* w, const QString& text, int width) {
    QFont font = w->font();
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width) return;
    // The glyphs' widths are rounded, so the proportional stretch can still be a little wide.
    for (int stretch = std::max(60, width * 100 / natural);; --stretch) {
        font.setStretch(stretch);
        if (stretch == 60 || QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    w->setFont(font);
}

void refitLabel(QLabel* label, int width) {
    QFont font = label->font();
    font.setStretch(QFont::AnyStretch);
    label->setFont(font);
    narrowToFit(label, label->text(), width);
}

}  // namespace platform
