#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "accounts/GameDetails.h"

namespace accounts {

// A new session begins when a game starts more than this long after the one before it ended, on
// the wall clock.
constexpr qint64 kSessionGapMsecs = 60 * 60 * 1000;

// A run of games played without a break of more than an hour.
struct Session {
    qsizetype first = 0, last = 0;  // its first and last game, as indices of the games given
    qsizetype games = 0;
    qsizetype gamesWithCaptures = 0;
    QDateTime start, end;         // the start of its first game, the end of its last
    qint32 medianTotalPoint = 0;  // over its games (nearest rank, evaluation/Percentiles.h)
    qint32 medianReactionMs = 0;  // over its games' median reactions; games without
                                  // captures left out; 0 when none has any
    // The change from the session before (0 for the first): positive when the Total Point rose
    // or the reaction got slower; the reaction's only between sessions that both have one.
    qint32 totalPointChange = 0;
    qint32 reactionChangeMs = 0;
};

// Every game of the history (row 1 on), in its order, as sessions take it: the summary of a game
// with details (detailed, in the order of the history), any other game from its record line
// (accounts/RecordDate.h). A line whose date reads in no format known is left out.
std::vector<GameSummary> sessionGames(const HistoryList& history,
                                      const std::vector<GameSummary>& detailed);

// The games, in the order they were played (as the history holds them), grouped into sessions.
std::vector<Session> groupSessions(const std::vector<GameSummary>& games,
                                   qint64 gapMsecs = kSessionGapMsecs);

// The first and the last game of the last session, side by side (the same game when the session
// has one); none without games.
struct SessionEnds {
    GameSummary first, last;
};
std::optional<SessionEnds> lastSessionEnds(const std::vector<GameSummary>& games,
                                           const std::vector<Session>& sessions);

// The trend over the sessions: the slope of a least-squares line through their medians, per
// session (sessions without a capture left out of the reaction's). 0 with fewer than two.
struct SessionTrend {
    double totalPointPerSession = 0;
    double reactionMsPerSession = 0;
};
SessionTrend sessionTrend(const std::vector<Session>& sessions);

}  // namespace accounts
