/*
 * Gathers one game's analysis; the reaction spread must come before the map, which uses it to pick
 * slow captures.
 */
#include "evaluation/GameAnalysis.h"

namespace evaluation {

GameAnalysis analyseGame(const game::GameEvents& events) {
    GameAnalysis a;
    a.waves = waveTable(events);
    a.whole = gameRow(events);
    a.reactions = reactionSpread(events);
    a.map = fieldMap(events, a.reactions);
    return a;
}

}  // namespace evaluation
