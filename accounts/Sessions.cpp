/*
 * Groups games into sessions by the pauses between them and measures how the sessions' medians
 * change. sessionGames builds one ordered list from detailed summaries and plain record lines;
 * groupSessions cuts it into index ranges; lastSessionEnds and sessionTrend work on the result. A
 * Session holds indices and no games, so those have meaning only together with the very list they
 * were made from.
 */
#include "accounts/Sessions.h"

#include "accounts/RecordDate.h"
#include "evaluation/Percentiles.h"

namespace accounts {

namespace {

void finish(Session& s, const std::vector<GameSummary>& games) {
    std::vector<qint32> points, reactions;
    for (qsizetype i = s.first; i <= s.last; ++i) {
        points.push_back(games[size_t(i)].totalPoint());
        // Games without captures stay out, so reactions may be shorter than points or empty.
        if (games[size_t(i)].captures > 0) reactions.push_back(games[size_t(i)].medianReactionMs);
    }
    s.games = s.last - s.first + 1;
    s.gamesWithCaptures = qsizetype(reactions.size());
    s.start = games[size_t(s.first)].start();
    s.end = games[size_t(s.last)].end();
    s.medianTotalPoint = evaluation::median(std::move(points));
    s.medianReactionMs = evaluation::median(std::move(reactions));
}

// The slope of the least-squares line through the points (x, y).
double slope(const std::vector<std::pair<double, double>>& points) {
    if (points.size() < 2) return 0;
    const double n = double(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    // The divisor is zero only when every x is equal, which the distinct session indices of
    // sessionTrend rule out. Medians 100, 110 and 120 give (3 * 350 - 3 * 330) / (3 * 5 - 9) = 10.
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

std::vector<GameSummary> sessionGames(const HistoryList& history,
                                      const std::vector<GameSummary>& detailed) {
    std::vector<GameSummary> games;
    games.reserve(size_t(std::max<qsizetype>(0, history.size() - 1)));
    RecordDateReader reader;
    size_t next = 0;  // the first detailed game not taken yet
    for (qsizetype row = 1; row < history.size(); ++row) {
        while (next < detailed.size() && detailed[next].game < row) ++next;
        if (next < detailed.size() && detailed[next].game == row) {
            games.push_back(detailed[next++]);
            continue;
        }
        const std::optional<QDateTime> end = reader.readTail(history.recordTail(row));
        if (!end) continue;
        GameSummary g;
        g.game = row;
        g.detailed = false;
        // Only one time is read from the line, so the game gets no length and the pause before it
        // includes its own playing time.
        g.startWallMs = g.endWallMs = wallMsecsOf(*end);
        const Fields& fields = history.records()[size_t(row)].field;
        std::copy(fields.begin(), fields.end(), g.fields.begin());
        games.push_back(g);
    }
    return games;
}

std::vector<Session> groupSessions(const std::vector<GameSummary>& games, qint64 gapMsecs) {
    std::vector<Session> sessions;
    for (qsizetype i = 0; i < qsizetype(games.size()); ++i) {
        // The first test guards games[i - 1] at i = 0. A pause of exactly gapMsecs does not break,
        // nor does a start before the previous end.
        const bool breaks =
            sessions.empty() ||
            games[size_t(i)].startWallMs - games[size_t(i - 1)].endWallMs > gapMsecs;
        if (breaks) {
            if (!sessions.empty()) finish(sessions.back(), games);
            sessions.push_back({});
            sessions.back().first = i;
        }
        sessions.back().last = i;
    }
    if (!sessions.empty()) finish(sessions.back(), games);
    // Runs after the last finish, as it needs the medians of both neighbours.
    for (size_t s = 1; s < sessions.size(); ++s) {
        sessions[s].totalPointChange =
            sessions[s].medianTotalPoint - sessions[s - 1].medianTotalPoint;
        if (sessions[s].gamesWithCaptures > 0 && sessions[s - 1].gamesWithCaptures > 0)
            sessions[s].reactionChangeMs =
                sessions[s].medianReactionMs - sessions[s - 1].medianReactionMs;
    }
    return sessions;
}

std::optional<SessionEnds> lastSessionEnds(const std::vector<GameSummary>& games,
                                           const std::vector<Session>& sessions) {
    if (sessions.empty()) return std::nullopt;
    return SessionEnds{games[size_t(sessions.back().first)], games[size_t(sessions.back().last)]};
}

SessionTrend sessionTrend(const std::vector<Session>& sessions) {
    std::vector<std::pair<double, double>> points, reactions;
    for (size_t i = 0; i < sessions.size(); ++i) {
        points.emplace_back(double(i), sessions[i].medianTotalPoint);
        // x remains the session's place in the whole list, so a session left out leaves a gap and
        // does not pull later ones closer.
        if (sessions[i].gamesWithCaptures > 0)
            reactions.emplace_back(double(i), sessions[i].medianReactionMs);
    }
    return {slope(points), slope(reactions)};
}

}  // namespace accounts
