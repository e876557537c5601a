#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// The widget as it shows now, drawn afresh at scale times its size: lines and texts at that
// resolution, not a magnified screen copy.
QImage pictureOf(QWidget* widget, qreal scale = 2);

// Saves pictureOf(widget) as PNG, whole through a temporary file or not at all; throws
// FileCreateError naming the file when it cannot be written.
void savePicture(QWidget* widget, const QString& path);

// Gives the widget a context menu with "Save picture...", which asks where (suggestedName,
// ".png" added) and saves the picture there; a failure ends in its message.
void addSavePictureMenu(QWidget* widget, const QString& suggestedName);

// The same for every chart view of the window not given one yet, each suggesting the title its
// chart shows then or, without one, its own name; a chart that zooms by a dragged rectangle also
// gets "Zoom out", since the menu takes the right button that zoomed it out. The menus' texts
// follow the player's language.
void addSavePictureMenus(QWidget* window);

}  // namespace platform
