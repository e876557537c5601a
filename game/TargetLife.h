#pragma once

#include <QtGlobal>

namespace game {

// What one tick of a target's size timer does, from its width and whether it is shrinking: a
// growing target grows by 2 until it reaches the full size and then turns on the next tick; a
// shrinking one shrinks by 2 to a dot of 2 or less and is placed anew on the tick after. The game
// runs its targets by it, and a replay sizes them by it.
enum class SizeStep { Grow, Turn, Shrink, PlaceAnew };

constexpr SizeStep sizeStep(qint32 width, bool shrinking, qint32 fullSize) {
    if (!shrinking) return width < fullSize ? SizeStep::Grow : SizeStep::Turn;
    return width > 2 ? SizeStep::Shrink : SizeStep::PlaceAnew;
}

// The width (and height) after a step that changes the size.
constexpr qint32 widthAfter(SizeStep step, qint32 width) {
    return step == SizeStep::Grow ? width + 2 : step == SizeStep::Shrink ? width - 2 : width;
}

// The ticks of one life begun fresh at width, the tick that places it anew included.
qint64 lifeTicks(qint32 width, qint32 fullSize);
// The width after the first ticks of a life begun fresh at width (0 ticks: width itself); ticks
// past the life's end leave the dot it ends as.
qint32 widthAfterTicks(qint32 width, qint64 ticks, qint32 fullSize);

// The width a target is placed anew at.
constexpr qint32 kPlacedWidth = 2;

// Each life after a placement is a tenth faster; a life begun below the retire interval is the
// last of its release.
constexpr quint32 nextLifeInterval(quint32 interval) {
    return interval - interval / 10;
}
constexpr bool lastLife(quint32 interval, qint32 retireInterval) {
    return interval < quint32(retireInterval);
}

}  // namespace game
