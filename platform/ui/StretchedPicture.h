#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;

namespace platform {

// A picture stretched smoothly to size, on a transparent ground, as a smooth stretch straight
// onto a widget would draw it, pixel for pixel. Each picture's size is stretched once and kept
// in the pixmap cache: a target that grows and shrinks by a pixel a tick is only copied.
QPixmap stretchedPicture(const QPixmap& picture, QSize size);
// Draws it over (0, 0, size).
void drawStretched(QPainter& painter, const QPixmap& picture, QSize size);

}  // namespace platform
