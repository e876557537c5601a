#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the main window and its notes that are the program's own, in one place: the
// caption of the transparency level, the note that games are not kept, and the progress of a
// game. Each is given in the language of the moment.

inline const char* const kTransparencyCaption =
    QT_TRANSLATE_NOOP("MainWindow", "степень прозрачности");
inline const char* const kTransparencyHint = QT_TRANSLATE_NOOP(
    "MainWindow", "Степень прозрачности окна: левее — прозрачнее, правее — плотнее");

// Shown under the start picture, and on the statistics window after a game, while no account is
// current: the games are played but not kept.
inline const char* const kNotKeptAtStart = QT_TRANSLATE_NOOP(
    "MainWindow", "Игры не сохраняются: нет аккаунта. Ctrl+A: [ add ], затем [ select ]");
// One line: the statistics window offers to keep the game beneath it (app/AccountOffer.h).
inline QString notKeptStatistics() {
    return QCoreApplication::translate("MainWindow", "Игра не сохранена: нет аккаунта.");
}

// The wave of a game and the time it has left, as "волна 3/8 2:05".
inline QString progressText(int wave, int waves, qint64 msecsLeft) {
    const qint64 seconds = (msecsLeft + 999) / 1000;
    return QCoreApplication::translate("MainWindow", "волна %1/%2 %3:%4")
        .arg(wave)
        .arg(waves)
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
// How long the time left in progressText stays as it is: until its seconds count down by one
// (0: it shows 0:00 and stays).
constexpr qint64 msecsUntilProgressTextChanges(qint64 msecsLeft) {
    const qint64 seconds = (msecsLeft + 999) / 1000;
    return seconds > 0 ? msecsLeft - (seconds - 1) * 1000 : 0;
}
