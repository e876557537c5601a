#pragma once

#include <algorithm>

#include "game/GameState.h"

namespace evaluation {

// The number of captures the logs hold, n; never more than the logs have entries for.
inline qint32 loggedCaptures(const game::GameState& state) {
    const qsizetype room = std::min(state.CaptureTimeLog.size(), state.ReactionLog.size()) - 1;
    return qint32(std::clamp<qsizetype>(state.CaptureLogLength, 0, std::max<qsizetype>(room, 0)));
}

}  // namespace evaluation
