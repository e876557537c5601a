/*
 * Tallies a game's appearances, captures and misses by wave or for the whole game, and picks the
 * best wave. Wave numbers become array indexes through rowOf, so the table and bestWave place an
 * event alike, and both kinds of row get their share and median from finish.
 */
#include "evaluation/WaveTable.h"

#include <algorithm>

#include "evaluation/Percentiles.h"

namespace evaluation {

namespace {

// Wave 0 goes to index 0 and wave 9 to index 7, so no event is dropped or indexes outside the
// arrays.
int rowOf(int wave) {
    return std::clamp(wave, 1, kWaveCount) - 1;
}

void finish(WaveRow& row, std::vector<qint32> reactions) {
    // 100.0 comes first to keep the division from being one of integers.
    row.captureShare = row.appearances > 0 ? 100.0 * row.captures / row.appearances : 0.0;
    row.medianReactionMs = median(std::move(reactions));
}

}  // namespace

std::array<WaveRow, kWaveCount> waveTable(const game::GameEvents& events) {
    std::array<WaveRow, kWaveCount> rows;
    std::array<std::vector<qint32>, kWaveCount> reactions;
    for (int w = 0; w < kWaveCount; ++w) rows[w].wave = w + 1;
    for (const game::Appearance& a : events.appearances) ++rows[rowOf(a.wave)].appearances;
    for (const game::Capture& c : events.captures) {
        ++rows[rowOf(c.wave)].captures;
        reactions[rowOf(c.wave)].push_back(c.reactionMs);
    }
    for (const game::Miss& m : events.misses) ++rows[rowOf(m.wave)].misses;
    for (int w = 0; w < kWaveCount; ++w) finish(rows[w], std::move(reactions[w]));
    return rows;
}

WaveRow gameRow(const game::GameEvents& events) {
    WaveRow row;
    row.appearances = qint32(events.appearances.size());
    row.captures = qint32(events.captures.size());
    row.misses = qint32(events.misses.size());
    std::vector<qint32> reactions;
    reactions.reserve(events.captures.size());
    for (const game::Capture& c : events.captures) reactions.push_back(c.reactionMs);
    finish(row, std::move(reactions));
    return row;
}

BestWave bestWave(const game::GameEvents& events) {
    std::array<qint32, kWaveCount> appearances{}, captures{};
    for (const game::Appearance& a : events.appearances) ++appearances[rowOf(a.wave)];
    for (const game::Capture& c : events.captures) ++captures[rowOf(c.wave)];
    BestWave best;
    for (int w = 0; w < kWaveCount; ++w) {
        const qint32 a = appearances[w], c = captures[w];
        // Skipping these keeps the divisor below above 0 and leaves wave at 0 for a game without
        // captures.
        if (c <= 0 || a <= 0) continue;
        // Half up, as the table's one decimal rounds.
        const qint32 permille = qint32((2000 * qint64(c) + a) / (2 * qint64(a)));
        // 2 of 3 captured gives (4000 + 3) / 6 = 667. On equal shares >= lets the later wave win.
        if (permille >= best.sharePermille) best = {w + 1, permille};
    }
    return best;
}

}  // namespace evaluation
