#include "accounts/ui/ClickLabel.h"

#include <QMouseEvent>

#include "platform/ErrorBox.h"

namespace accounts {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && onClick_) platform::runHandler(onClick_);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);  // a fast second press is a press like any other
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace accounts
