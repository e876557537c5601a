#pragma once

#include <QtGlobal>

namespace platform {

// The opacity level (0 clear to 255 opaque) the player chose with the transparency scroll bar:
// its position plus 105, in 8 bits, so positions 0 to 150 give 105 to 255.
constexpr quint8 opacityLevel(int scrollPosition) {
    return quint8(scrollPosition + 105);
}

// The lowest level and the opacity a window is shown with at it. At 105 the lime score and the
// menu's text fade into whatever lies behind the window; at 156 of 255 the score still stands
// 4.5 : 1 against its black field over a white desktop, and the menu's text as much over any.
constexpr int kLowestLevel = 105;
constexpr int kLowestShownOpacity = 156;

// The opacity a window is shown with at a level: the levels from the lowest to 255 spread
// evenly over kLowestShownOpacity to 255, so every step of the scroll bar still shows and the
// fully opaque end stays opaque. Below the lowest level it is the lowest.
constexpr qreal shownOpacity(quint8 level) {
    const int above = level > kLowestLevel ? level - kLowestLevel : 0;
    return (kLowestShownOpacity + above * (255.0 - kLowestShownOpacity) / (255 - kLowestLevel)) /
           255.0;
}

}  // namespace platform
