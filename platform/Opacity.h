#pragma once

#include <QtGlobal>

namespace platform {

// The opacity level (0 clear to 255 opaque) the player chose with the transparency scroll bar:
// its position plus 105, in 8 bits, so positions 0 to 150 give 105 to 255.
constexpr quint8 opacityLevel(int scrollPosition) {
    return quint8(scrollPosition + 105);
}

}  // namespace platform
