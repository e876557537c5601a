#pragma once

#include <QString>

// The texts of the main window and its notes that are the program's own, in one place: the
// caption of the transparency level, the note that games are not kept, and the progress of a
// game.

inline const QString kTransparencyCaption = QStringLiteral("степень прозрачности");
inline const QString kTransparencyHint =
    QStringLiteral("Степень прозрачности окна: левее — прозрачнее, правее — плотнее");

// Shown under the start picture, and on the statistics window after a game, while no account is
// current: the games are played but not kept.
inline const QString kNotKeptAtStart =
    QStringLiteral("Игры не сохраняются: нет аккаунта. Ctrl+A: [ add ], затем [ select ]");
inline const QString kNotKeptStatistics =
    QStringLiteral("Игра не сохранена: нет аккаунта. Ctrl+A: [ add ], затем [ select ]");

// The wave of a game and the time it has left, as "волна 3/8 2:05".
inline QString progressText(int wave, int waves, qint64 msecsLeft) {
    const qint64 seconds = (msecsLeft + 999) / 1000;
    return QStringLiteral("волна %1/%2 %3:%4")
        .arg(wave)
        .arg(waves)
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
