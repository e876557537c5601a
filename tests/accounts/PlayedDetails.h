#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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

// The events with every appearance of the wave captured 400 ms after it began, in place of the
// captures the wave had.
inline game::GameEvents withWaveCaptured(game::GameEvents events, int wave) {
    std::erase_if(events.captures, [wave](const game::Capture& c) { return c.wave == wave; });
    for (const game::Appearance& a : events.appearances)
        if (a.wave == wave)
            events.captures.push_back({a.target, a.wave, a.centre, a.startMs + 400, 400});
    std::stable_sort(
        events.captures.begin(), events.captures.end(),
        [](const game::Capture& a, const game::Capture& b) { return a.timeMs < b.timeMs; });
    return events;
}

// The games of fixtures/games-v1.sqlite, a database of the first schema: the account and the
// game.
inline std::vector<std::pair<QString, accounts::GameDetail>> databaseFixtureGames() {
    game::GameEvents none = played(1);
    none.captures.clear();
    return {{QStringLiteral("Ivan"), detailOf(played(0), 1)},
            {QStringLiteral("Ivan"), detailOf(played(1), 2)},
            {QStringLiteral("Ivan"), detailOf(withWaveCaptured(played(0), 6), 3)},
            {QStringLiteral("Ivan"), detailOf(none, 4)},
            {QStringLiteral("Anna"), detailOf(withWaveCaptured(played(1), 8), 1)}};
}
