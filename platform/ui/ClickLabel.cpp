#include "platform/ui/ClickLabel.h"

#include <QMouseEvent>

#include "platform/ErrorBox.h"

namespace platform {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && onClick_) runHandler(onClick_);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);  // a fast second press is a press like any other
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace platform
