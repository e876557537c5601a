#pragma once

#include <QString>
#include <optional>

#include "platform/SoundPlayer.h"

namespace game {

struct SoundChoice {
    QString file;
    platform::PlayMode mode;
    bool operator==(const SoundChoice&) const = default;
};

// The sound a capture asks for, by the capture count (this capture included) and the two
// switches; nothing when the capture sounds are off.
std::optional<SoundChoice> captureSound(qint32 capturedCount, bool soundCaptured, bool soundReward);

}  // namespace game
