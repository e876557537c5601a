/*
 * Remembers each control's drawn rectangle as a dynamic property and clips controls to their
 * parent from it.
 */
#include "platform/ui/Placing.h"

#include <QVariant>

namespace platform {

namespace {

// The property that holds where a control was drawn.
const char* const kDrawnAt = "designedGeometry";

}  // namespace

void place(QWidget* w, const QRect& at) {
    w->setProperty(kDrawnAt, at);
    w->setGeometry(at);
}

QRect drawnAt(const QWidget* w) {
    return w->property(kDrawnAt).toRect();
}

void keepInside(QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant drawn = child->property(kDrawnAt);
        // Starts from the drawn place, not the current one, so a control clipped earlier grows
        // back when its parent does. Children without the property are left alone.
        if (drawn.isValid()) child->setGeometry(drawn.toRect() & parent->rect());
    }
}

}  // namespace platform
