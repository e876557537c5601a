#pragma once

#include <QString>

// The texts of the main window that are the program's own, in one place.

inline const QString kTransparencyCaption = QStringLiteral("степень прозрачности");
inline const QString kTransparencyHint =
    QStringLiteral("Степень прозрачности окна: левее — прозрачнее, правее — плотнее");
