#include "platform/ui/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ErrorBox.h"

namespace platform {

QPixmap loadPicture(const QString& name) {
    return QPixmap(QStringLiteral(":/images/") + name);
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, bool stretch)
    : QWidget(parent), stretch_(stretch) {
    setObjectName(name);
    if (!resource.isEmpty()) pixmap_ = loadPicture(resource);
}

void Picture::setPicture(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), pixmap_);
    } else {
        painter.drawPixmap(0, 0, pixmap_);
    }
}

void Picture::press(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    if (onClick_) runHandler(onClick_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace platform
