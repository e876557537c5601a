#pragma once

#include <QtGlobal>

#include "game/Field.h"

namespace game {

// Where a target is placed anew, from two draws of the placement generator: its top-left corner,
// at least kPlacementMargin pixels from the field's top and left edges.
constexpr int kPlacementMargin = 40;
constexpr int placementTop(qint32 r1) {
    return r1 / 80 + kPlacementMargin;
}
constexpr int placementLeft(qint32 r2) {
    return r2 / 65 + kPlacementMargin;
}

}  // namespace game
