#pragma once

#include <array>
#include <vector>

#include "evaluation/GameFigures.h"
#include "game/GameEvents.h"
#include "game/GameState.h"

namespace replay {

// The state a game's rules were in at its end, as far as its figures read it, rebuilt from its
// events: the capture logs in time units, the counts of captures, misses and appearances.
game::GameState stateOfEvents(const game::GameEvents& events, const game::GameState& pace = {});

// The eight figures the statistics window shows at a game's end and the ten cells of its action
// histogram, in the order of a record line's fields, as numbers before a record line writes
// them.
constexpr int kRecordFields = evaluation::kRecordedFigures;
constexpr int kShownFigures = evaluation::kShownFigures;
using RecordFigures = evaluation::RecordedFigures;
RecordFigures recordFiguresOf(const game::GameEvents& events);

// The fields in which two sets of figures differ.
std::vector<int> differingFields(const RecordFigures& a, const RecordFigures& b);

}  // namespace replay
