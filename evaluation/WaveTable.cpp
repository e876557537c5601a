#include "evaluation/WaveTable.h"

#include <algorithm>

#include "evaluation/Percentiles.h"

namespace evaluation {

namespace {

int rowOf(int wave) {
    return std::clamp(wave, 1, kWaveCount) - 1;
}

void finish(WaveRow& row, std::vector<qint32> reactions) {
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

}  // namespace evaluation
