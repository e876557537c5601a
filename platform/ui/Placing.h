#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// How a window drawn at fixed places names and lays out its controls: each control named (the
// window's own code and its tests find it by that name) and at the place it was drawn at, which
// its parent keeps inside its bounds.
namespace platform {

// Gives the widget its object name.
template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Puts the widget at its place, remembered as the place it was drawn at.
void place(QWidget* w, const QRect& at);

// Named and at its place.
template <class W>
W* placed(W* w, const char* name, const QRect& at) {
    place(named(w, name), at);
    return w;
}

// The place the widget was drawn at; an invalid rectangle for one not placed.
QRect drawnAt(const QWidget* w);

// Keeps every placed child of parent inside its bounds (so that no scroll bar or frame of one
// drawn past its edge is cut off), each at its drawn place or the part of it that fits.
void keepInside(QWidget* parent);

}  // namespace platform
