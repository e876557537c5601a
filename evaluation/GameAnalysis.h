#pragma once

#include <array>

#include "evaluation/FieldMap.h"
#include "evaluation/ReactionSpread.h"
#include "evaluation/WaveTable.h"
#include "game/GameEvents.h"

namespace evaluation {

// What the events of one game show beyond its figures: the waves, the spread of the reactions
// and the map of the field.
struct GameAnalysis {
    std::array<WaveRow, kWaveCount> waves;
    WaveRow whole;  // the whole game; the waves add up to it
    ReactionSpread reactions;
    FieldMap map;
};

GameAnalysis analyseGame(const game::GameEvents& events);

}  // namespace evaluation
