#include "platform/ui/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ErrorBox.h"
#include "platform/ui/StretchedPicture.h"

namespace platform {

QPixmap loadPicture(const QString& name) {
    return QPixmap(QStringLiteral(":/images/") + name);
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, bool stretch)
    : QWidget(parent), resource_(resource), stretch_(stretch) {
    setObjectName(name);
}

const QPixmap& Picture::picture() const {
    if (!resource_.isEmpty()) {
        pixmap_ = loadPicture(resource_);
        resource_.clear();
    }
    return pixmap_;
}

void Picture::setPicture(const QPixmap& pixmap) {
    resource_.clear();
    pixmap_ = pixmap;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (drawnByParent_ || picture().isNull()) return;
    QPainter painter(this);
    drawAt(painter, QPoint(0, 0));
}

void Picture::drawAt(QPainter& painter, QPoint at, QColor ground) const {
    const QPixmap& pixmap = picture();
    if (pixmap.isNull()) return;
    if (stretch_) {
        // Each size is stretched once, then copied: a target resized at every tick, or a plate
        // repainted under one, is not stretched again.
        drawStretched(painter, pixmap, QRect(at, size()), ground);
    } else {
        // no further than the control, as its own paint is clipped
        const QRect shown = pixmap.rect() & QRect(QPoint(0, 0), size());
        if (shown == pixmap.rect())
            painter.drawPixmap(at, pixmap);
        else
            painter.drawPixmap(at, pixmap, shown);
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
