/*
 * Scores a game's logged reactions against a reference derived from its settings, then builds the
 * series of quick reactions and of changes between captures. Without captures or a reference the
 * percentages and Total Point keep their defaults.
 */
#include "evaluation/Reaction.h"

#include "evaluation/CaptureLog.h"

namespace evaluation {

qint32 ComputeReactionReference(const game::GameState& state) {
    qint64 sum = 0;
    qint32 k = 0;
    qint32 a = state.StartInterval;
    // Follows a target's interval through its speed-ups until it retires. An interval below
    // 10 no longer speeds up; such a target would never retire, so stop there.
    while (a > state.RetireInterval && a / 10 > 0) {
        // From 100 with RetireInterval 80, the intervals 100, 90 and 81 are summed and 73 ends the
        // loop: 271 / 3 gives a ref of 90.
        sum += a;
        a -= a / 10;
        ++k;
    }
    if (k == 0 || a > state.RetireInterval) return 0;
    const auto ref = qint32(sum / k);
    // Ends at the first odd number not below MaxTargetSize; 19 with a ref of 90 gives 18 * 90 / 10
    // = 162.
    qint32 m = 1;
    while (m < state.MaxTargetSize) m += 2;
    return qint32(qint64(m - 1) * ref / 10);
}

ReactionFigures EvaluateReaction(const game::GameState& state) {
    ReactionFigures f;
    f.ReactionReference = ComputeReactionReference(state);
    const qint32 n = loggedCaptures(state);
    const std::vector<qint32>& r = state.ReactionLog;

    if (n > 0 && f.ReactionReference > 0) {
        qint64 s = 0;
        for (qint32 j = 1; j <= n; ++j) s += r[j];
        const qint32 ref = f.ReactionReference;
        // A mean of half the reference gives 50; one above twice the reference gives a negative
        // figure.
        f.reaction = qint32(100 - (s * 100 / n) / ref);
        const qint32 missed = state.SpawnCount - n;
        // Each appearance without a logged capture is charged as 1.1 times the reference.
        const double charged = double(s) + double(qint64(ref) * missed) * 1.1;
        f.absolute = qint32(100.0 - charged * 100.0 / n / ref);
        f.totalPoint = qint32(qint64(state.CapturedCount - state.MissCount / 2) * f.reaction / 100);
    }

    f.series4 = {kFigureRed, {}};
    f.series4.values.reserve(n + 1);
    // Only reactions below 50 show, by how far they fall short: 30 gives 20. Entry 0 is included,
    // so there are n + 1 values.
    for (qint32 j = 0; j <= n; ++j) f.series4.values.push_back(r[j] < 50 ? 50 - r[j] : 0);

    f.series5 = {kFigureRed, {}};
    f.series7 = {kZeroLineBlack, std::vector<qint32>(n, 0)};
    f.series5.values.reserve(n);
    for (qint32 j = 1; j <= n; ++j) {
        const qint32 e = r[j - 1] - r[j];  // positive when capture j came faster
        // A change beyond 50 either way is drawn as 0, but a gain still counts in the sum: 200
        // then 120 draws 0 and adds 80.
        f.series5.values.push_back(e >= -50 && e <= 50 ? e : 0);
        if (e > 50) f.dynamicSum += e;
    }
    f.dynamic = f.dynamicSum / 100;
    return f;
}

}  // namespace evaluation
