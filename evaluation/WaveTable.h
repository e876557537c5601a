#pragma once

#include <array>

#include "game/GameEvents.h"

namespace evaluation {

constexpr int kWaveCount = 8;

// One line of the wave table: what happened in one wave of a game, or in all of them.
struct WaveRow {
    int wave = 0;  // 1..8; 0 for the whole game
    qint32 appearances = 0;
    qint32 captures = 0;
    qint32 misses = 0;
    double captureShare = 0;      // percent of the appearances captured; 0 without appearances
    qint32 medianReactionMs = 0;  // of the captures; 0 without captures
    bool operator==(const WaveRow&) const = default;
};

// Waves 1..8 in order. Appearances and captures count in the wave that released their target,
// misses in the wave in progress at the press; a wave number outside 1..8 counts in the nearest
// wave, so the rows always add up to the whole game.
std::array<WaveRow, kWaveCount> waveTable(const game::GameEvents& events);
// The whole game as one row (wave 0): the counts are those of the events.
WaveRow gameRow(const game::GameEvents& events);

// The best wave of a game: the one with the highest share of its appearances captured, of equal
// shares the later one, which has more targets at once. A share is in tenths of a percent,
// rounded as the wave table shows it.
struct BestWave {
    int wave = 0;  // 0: no wave of the game has a capture
    qint32 sharePermille = 0;
    bool operator==(const BestWave&) const = default;
};
BestWave bestWave(const game::GameEvents& events);

}  // namespace evaluation
