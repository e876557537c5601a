/*
 * Turns a game's events back into the state its rules ended in and passes that to the evaluation,
 * which gives the record's figures. Two such sets can then be compared field by field.
 */
#include "replay/EventFigures.h"

#include "evaluation/GameFigures.h"

namespace replay {

game::GameState stateOfEvents(const game::GameEvents& events, const game::GameState& pace) {
    game::GameState s = pace;
    const qint32 n = qint32(events.captures.size());
    // Entry 0 is the game's start, so capture i goes to entry i + 1: three captures fill entries 1
    // to 3, and the log needs n + 1.
    s.CaptureTimeLog.assign(size_t(std::max(n + 1, game::kCaptureLogRoom)), 0);
    s.ReactionLog.assign(s.CaptureTimeLog.size(), 0);
    s.CaptureTimeLog[0] = events.timeUnitsAt(0);
    for (qint32 i = 0; i < n; ++i) {
        const game::Capture& c = events.captures[size_t(i)];
        const qint32 time = events.timeUnitsAt(c.timeMs);
        s.CaptureTimeLog[size_t(i) + 1] = time;
        // Both ends are converted before subtracting, so the reaction is a difference of whole
        // time units.
        s.ReactionLog[size_t(i) + 1] = time - events.timeUnitsAt(qint64(c.timeMs) - c.reactionMs);
    }
    s.CaptureLogLength = n;
    s.CapturedCount = n;
    s.MissCount = qint32(events.misses.size());
    // Every life that began ended in a placement, counted as the game counts them.
    s.SpawnCount = qint32(events.appearances.size());
    return s;
}

RecordFigures recordFiguresOf(const game::GameEvents& events) {
    return evaluation::recordedFigures(evaluation::evaluateFigures(stateOfEvents(events)));
}

std::vector<int> differingFields(const RecordFigures& a, const RecordFigures& b) {
    std::vector<int> fields;
    // The comparison is exact, without tolerance.
    for (int i = 0; i < kRecordFields; ++i)
        if (a[size_t(i)] != b[size_t(i)]) fields.push_back(i);
    return fields;
}

}  // namespace replay
