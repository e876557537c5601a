#pragma once

#include <QtGlobal>

namespace game {

// The 32-bit linear congruential generator that places the targets.
class PlacementGenerator {
public:
    static constexpr qint32 kLargestDraw = 0x7FFF;

    // Sets the state and makes one draw whose result is discarded.
    void seed(quint32 seed) {
        state_ = seed;
        draw();
    }
    // Yields bits 16 to 30 of the new state: 0..32767.
    qint32 draw() {
        state_ = state_ * 22695477u + 1u;
        return qint32((state_ >> 16) & quint32(kLargestDraw));
    }
    quint32 state() const { return state_; }
    void setState(quint32 state) { state_ = state; }

private:
    quint32 state_ = 0;
};

}  // namespace game
