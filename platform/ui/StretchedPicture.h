#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

namespace platform {

// A picture stretched smoothly to size, on a transparent ground, as a smooth stretch straight
// onto a widget would draw it, pixel for pixel. Each picture's size is stretched once and kept
// in the pixmap cache: a target that grows and shrinks by a pixel a tick is only copied.
QPixmap stretchedPicture(const QPixmap& picture, QSize size);
// The same stretch already laid over an opaque ground colour (any other: the plain stretch).
// Where only that colour lies beneath, it is copied rather than blended, to the same pixels.
QPixmap stretchedPictureOver(const QPixmap& picture, QSize size, QColor ground);
// Draws it over place, laid over ground where it is given.
void drawStretched(QPainter& painter, const QPixmap& picture, const QRect& place,
                   QColor ground = QColor());

}  // namespace platform
