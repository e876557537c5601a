#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace game {

constexpr int kTargetCount = 8;
// Room the capture logs start with; they grow when a game has more captures.
constexpr int kCaptureLogRoom = 250;

// Everything a game knows. Per-target arrays are indexed by target number 1..8 (index 0 unused).
struct GameState {
    // Pace constants.
    qint32 MaxTargetSize = 56;
    qint32 StartInterval = 56;
    qint32 RetireInterval = 32;

    // Wave counters.
    qint32 WaveSize = 1;
    qint32 NextTarget = 1;

    std::array<bool, kTargetCount + 1> Shrinking{};
    std::array<bool, kTargetCount + 1> FreshSpawn{};
    std::array<qint32, kTargetCount + 1> SpawnTime{};

    qint32 CapturedCount = 0;
    qint32 CaptureLogLength = 0;
    qint32 MissCount = 0;
    qint32 SpawnCount = 0;

    // Entry 0 of CaptureTimeLog is SessionStart; entries 1..CaptureLogLength are the captures.
    // Entries above CaptureLogLength keep what an earlier game left there.
    std::vector<qint32> CaptureTimeLog = std::vector<qint32>(kCaptureLogRoom, 0);
    std::vector<qint32> ReactionLog = std::vector<qint32>(kCaptureLogRoom, 0);

    qint32 SessionStart() const { return CaptureTimeLog[0]; }
};

}  // namespace game
