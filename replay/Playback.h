#pragma once

#include <array>
#include <functional>

#include "platform/Clock.h"
#include "platform/Timer.h"

namespace replay {

// The playhead of a replay: paused or playing at one of five speeds, on the program's monotonic
// clock, so that a second of play at 1x is a second of the game however late a frame comes.
// While it plays, a frame timer asks for a frame at the playhead.
class Playback {
public:
    // Speeds in quarters: 0.25x, 0.5x, 1x, 2x, 4x.
    static constexpr std::array<int, 5> kSpeedQuarters{1, 2, 4, 8, 16};
    static constexpr int kNormalSpeed = 2;
    static constexpr quint32 kFrameMsecs = 16;

    Playback(platform::Clock& clock, platform::Timer& frameTimer);

    // A new game of this length, paused at its start.
    void load(qint64 lengthMs);
    qint64 lengthMs() const { return lengthMs_; }
    // Called with the playhead at every frame while playing and after every change.
    void setOnFrame(std::function<void(qint64)> onFrame) { onFrame_ = std::move(onFrame); }

    qint64 position() const;
    bool playing() const { return playing_; }
    // Play from the playhead; at the end, from the start again.
    void play();
    void pause();
    void togglePlay() { playing_ ? pause() : play(); }
    // Moves the playhead (within the game), playing on if it played.
    void seek(qint64 ms);
    void step(qint64 ms) { seek(position() + ms); }

    int speedIndex() const { return speed_; }
    double speed() const { return kSpeedQuarters[size_t(speed_)] / 4.0; }
    void setSpeedIndex(int index);
    void faster() { setSpeedIndex(speed_ + 1); }
    void slower() { setSpeedIndex(speed_ - 1); }

private:
    void tick();
    void anchor(qint64 position);
    void tell() const;

    platform::Clock& clock_;
    platform::Timer& timer_;
    std::function<void(qint64)> onFrame_;
    qint64 lengthMs_ = 0;
    bool playing_ = false;
    int speed_ = kNormalSpeed;
    qint64 anchorPosition_ = 0;  // the playhead when the clock read anchorClock_
    qint64 anchorClock_ = 0;
};

}  // namespace replay
