#include "game/TargetLife.h"

namespace game {

namespace {

// Runs the ticks of a life from width until ticks have passed or the next would place it anew;
// returns the ticks run.
qint64 runLife(qint32& width, qint64 ticks, qint32 fullSize) {
    bool shrinking = false;
    qint64 run = 0;
    for (; run < ticks; ++run) {
        const SizeStep step = sizeStep(width, shrinking, fullSize);
        if (step == SizeStep::PlaceAnew) break;
        if (step == SizeStep::Turn) shrinking = true;
        width = widthAfter(step, width);
    }
    return run;
}

}  // namespace

qint64 lifeTicks(qint32 width, qint32 fullSize) {
    // A life is at most one growth from a dot to past the full size and one shrink back.
    const qint64 bound = 4 + qint64(fullSize > width ? fullSize : width);
    return runLife(width, bound, fullSize) + 1;
}

qint32 widthAfterTicks(qint32 width, qint64 ticks, qint32 fullSize) {
    runLife(width, ticks, fullSize);
    return width;
}

}  // namespace game
