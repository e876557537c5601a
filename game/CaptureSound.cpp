/*
 * Picks the sound for a capture from the running capture count and two sound settings, looking the
 * count up in a fixed table of milestones; it keeps no state between calls and leaves the playing
 * to the caller.
 */
#include "game/CaptureSound.h"

#include <array>

namespace game {

namespace {

struct Reward {
    qint32 count;  // the capture that plays the reward
    const char* file;
    qint32 yielding;  // how many captures after it play the hit sound without cutting it off
};

// The first matching row wins, so a new count inside an earlier row's yielding range, such as 25
// after 23, would never play its reward.
constexpr std::array<Reward, 11> kRewards{{
    {1, "sound\\firstblood.wav", 0},
    {23, "sound\\laugh.wav", 2},
    {40, "sound\\killingspree.wav", 2},
    {90, "sound\\dominating.wav", 2},
    {140, "sound\\multikill.wav", 3},
    {170, "sound\\unstoppable.wav", 3},
    {200, "sound\\rampage.wav", 3},
    {220, "sound\\ultrakill.wav", 3},
    {240, "sound\\monsterkill.wav", 3},
    {258, "sound\\godlike.wav", 3},
    {270, "sound\\holyshit.wav", 3},
}};

const QString kHit = QStringLiteral("sound\\hit.wav");

}  // namespace

std::optional<SoundChoice> captureSound(qint32 capturedCount, bool soundCaptured,
                                        bool soundReward) {
    using platform::PlayMode;
    // This silences the rewards too, whatever soundReward says.
    if (!soundCaptured) return std::nullopt;
    if (soundReward) {
        for (const Reward& r : kRewards) {
            if (capturedCount == r.count)
                return SoundChoice{QString::fromLatin1(r.file), PlayMode::Plain};
            // After the reward at 23, captures 24 and 25 get NoStop and 26 falls through to Plain;
            // a yielding of 0 matches no count.
            if (capturedCount > r.count && capturedCount <= r.count + r.yielding)
                return SoundChoice{kHit, PlayMode::NoStop};
        }
    }
    return SoundChoice{kHit, PlayMode::Plain};
}

}  // namespace game
