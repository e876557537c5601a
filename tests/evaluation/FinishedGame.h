#pragma once

#include <QList>
#include <algorithm>

#include "game/GameState.h"

// The state of a finished game made by hand: its start time, the capture times and reactions
// (a missing time falls in the start slot, a missing reaction is 0) and the counts.
inline game::GameState finishedGame(qint32 sessionStart, const QList<qint32>& times,
                                    const QList<qint32>& reactions = {}, qint32 spawnCount = 288,
                                    qint32 missCount = 0) {
    game::GameState s;
    const qint32 n = qint32(std::max(times.size(), reactions.size()));
    const size_t room = std::max<size_t>(size_t(game::kCaptureLogRoom), size_t(n) + 1);
    s.CaptureTimeLog.resize(room, 0);
    s.ReactionLog.resize(room, 0);
    s.CaptureTimeLog[0] = sessionStart;
    for (qint32 i = 1; i <= n; ++i) {
        s.CaptureTimeLog[i] = i <= times.size() ? times[i - 1] : sessionStart;
        s.ReactionLog[i] = i <= reactions.size() ? reactions[i - 1] : 0;
    }
    s.CaptureLogLength = n;
    s.CapturedCount = n;
    s.SpawnCount = spawnCount;
    s.MissCount = missCount;
    return s;
}

// n captures, each with the same reaction.
inline game::GameState gameWithReactions(qint32 n, qint32 eachReaction, qint32 spawnCount,
                                         qint32 missCount) {
    return finishedGame(500'000, {}, QList<qint32>(n, eachReaction), spawnCount, missCount);
}

inline QList<qint32> toList(const std::vector<qint32>& values) {
    return QList<qint32>(values.begin(), values.end());
}
