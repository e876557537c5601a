#pragma once

#include <array>

#include "accounts/DetailLine.h"
#include "support/PlayedGame.h"

// Two played games, made once: their events differ.
inline const game::GameEvents& played(int which) {
    static const std::array<game::GameEvents, 2> games{
        playGame(QDateTime(QDate(2026, 3, 16), QTime(19, 0))).events,
        playGame(QDateTime(QDate(2026, 3, 16), QTime(19, 9, 30, 250))).events};
    return games[size_t(which)];
}

// A game's detail at a row of the history, with fields that differ from field to field.
inline accounts::GameDetail detailOf(const game::GameEvents& events, qsizetype row = 7) {
    accounts::GameDetail g;
    g.game = row;
    g.dateText = QStringLiteral("16.03.2026");
    g.timeText = QStringLiteral("19:08:41");
    g.end = QDateTime(QDate(2026, 3, 16), QTime(19, 8, 41, 17));
    for (int k = 0; k < accounts::kFieldCount; ++k) g.fields[size_t(k)] = 999 - 37 * k;
    g.events = events;
    return g;
}
