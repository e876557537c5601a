/*
 * Works the playhead out from an anchor, a position paired with the clock's reading, instead of
 * adding up frames, so late frames cost no time. Changes of state or pace set a new anchor and
 * then report the playhead to the frame handler.
 */
#include "replay/Playback.h"

#include <algorithm>

namespace replay {

Playback::Playback(platform::Clock& clock, platform::Timer& frameTimer)
    : clock_(clock), timer_(frameTimer) {
    timer_.setInterval(kFrameMsecs);
    timer_.setHandler([this] { tick(); });
}

void Playback::load(qint64 lengthMs) {
    lengthMs_ = std::max<qint64>(0, lengthMs);
    playing_ = false;
    timer_.setEnabled(false);
    anchor(0);
    tell();
}

qint64 Playback::position() const {
    if (!playing_) return anchorPosition_;
    const qint64 elapsed = clock_.monotonicMsecs() - anchorClock_;
    // Multiplied before dividing to keep the quarters: at 0.5x, 1000 ms after an anchor at 3000,
    // this is 3000 + 1000 * 2 / 4 = 3500.
    return std::min(lengthMs_, anchorPosition_ + elapsed * kSpeedQuarters[size_t(speed_)] / 4);
}

void Playback::anchor(qint64 position) {
    anchorPosition_ = std::clamp<qint64>(position, 0, lengthMs_);
    anchorClock_ = clock_.monotonicMsecs();
}

void Playback::play() {
    if (playing_) return;
    if (anchorPosition_ >= lengthMs_)
        anchor(0);
    else
        anchor(anchorPosition_);
    playing_ = true;
    timer_.setEnabled(true);
    tell();
}

void Playback::pause() {
    if (!playing_) return;
    // Must come before playing_ is cleared, as position() would then return the old anchor.
    anchor(position());
    playing_ = false;
    timer_.setEnabled(false);
    tell();
}

void Playback::seek(qint64 ms) {
    anchor(ms);
    tell();
}

void Playback::setSpeedIndex(int index) {
    index = std::clamp(index, 0, int(kSpeedQuarters.size()) - 1);
    if (index == speed_) return;
    anchor(position());  // the playhead stays where it is, only its pace changes
    speed_ = index;
    tell();
}

void Playback::tick() {
    if (position() >= lengthMs_) {
        anchor(lengthMs_);
        playing_ = false;
        timer_.setEnabled(false);
    }
    tell();
}

void Playback::tell() const {
    if (onFrame_) onFrame_(position());
}

}  // namespace replay
