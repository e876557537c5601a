#include "game/EventLog.h"

namespace game {

void EventLog::startGame(const QDateTime& start, qint64 msBeforeStart) {
    before_ = std::move(events_);
    releaseWaveBefore_ = releaseWave_;
    appearanceWaveBefore_ = appearanceWave_;
    events_ = GameEvents{};
    events_.start = start;
    // A room of a full game, so that no event of it moves the vectors; the path of a game at
    // 1,000 Hz moves its vector a few times.
    events_.appearances.reserve(288);
    events_.captures.reserve(288);
    events_.path.reserve(1 << 15);
    running_ = true;
    releaseWave_.fill(0);
    appearanceWave_.fill(0);
    for (qint64& ms : appearanceStart_) ms -= msBeforeStart;
    // On the new game's scale, as a game after an abandoned one measures from it.
    appearanceStartBefore_ = appearanceStart_;
}

void EventLog::abandonGame() {
    running_ = false;
    events_ = std::move(before_);
    before_ = GameEvents{};
    releaseWave_ = releaseWaveBefore_;
    appearanceWave_ = appearanceWaveBefore_;
    appearanceStart_ = appearanceStartBefore_;
}

void EventLog::release(int target, int wave) {
    releaseWave_[target] = wave;
}

void EventLog::dotShown(int target, int currentWave, qint64 ms) {
    appearanceWave_[target] = releaseWave_[target] > 0 ? releaseWave_[target] : currentWave;
    appearanceStart_[target] = ms;
}

void EventLog::appearance(int target, int currentWave, QPoint centre, qint64 ms) {
    // A target released in an earlier game counts in the wave in progress.
    const int wave = releaseWave_[target] > 0 ? releaseWave_[target] : currentWave;
    appearanceWave_[target] = wave;
    appearanceStart_[target] = ms;
    events_.appearances.push_back({target, wave, centre, qint32(ms)});
}

void EventLog::capture(int target, int currentWave, QPoint at, qint64 ms) {
    const int wave = appearanceWave_[target] > 0 ? appearanceWave_[target] : currentWave;
    events_.captures.push_back(
        {target, wave, at, qint32(ms), qint32(ms - appearanceStart_[target])});
}

void EventLog::miss(int currentWave, QPoint at, qint64 ms) {
    events_.misses.push_back({currentWave, at, qint32(ms)});
}

void EventLog::aim(AimSample::Kind kind, QPoint at, qint64 ms) {
    if (!running_) return;
    std::vector<AimSample>& path = events_.path;
    const qint32 time = qint32(ms);
    if (kind == AimSample::Kind::Move) {
        // The last move, if it is of this millisecond, gives way: only presses and releases of
        // the same millisecond can lie after it.
        for (auto it = path.rbegin(); it != path.rend() && it->timeMs == time; ++it) {
            if (it->kind != AimSample::Kind::Move) continue;
            if (it == path.rbegin()) {
                it->at = at;
                return;
            }
            path.erase(std::next(it).base());
            break;
        }
    }
    path.push_back({kind, at, time});
}

}  // namespace game
