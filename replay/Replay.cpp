/*
 * Prepares a game's events once, in the constructor, so that later questions about a moment are
 * answered by searching sorted lists. The constructor sorts the events, derives the targets' lives
 * from them, and builds from both the lives of each target, the wave bands and one list of
 * presses. The const methods then cut these lists at the time asked for and keep nothing between
 * calls, so they may be called in any order.
 */
#include "replay/Replay.h"

#include <algorithm>
#include <cmath>

#include "evaluation/Percentiles.h"

namespace replay {

namespace {

// The first of a time-ordered range whose time is after t.
template <typename Range, typename Time>
auto firstAfter(const Range& range, qint64 t, Time time) {
    // An event exactly at t counts as past. Two calls, at t - w and at t, therefore enclose the
    // events later than t - w and up to t. The range must be sorted by the same time.
    return std::upper_bound(range.begin(), range.end(), t,
                            [&](qint64 v, const auto& e) { return v < time(e); });
}

}  // namespace

Replay::Replay(game::GameEvents events, const game::GameState& pace)
    : events_(std::move(events)), fullSize_(pace.MaxTargetSize) {
    // A kept game is in time order; an edited one is put in order, so every look-up by time
    // holds.
    auto byTime = [](auto& v, auto time) {
        std::stable_sort(v.begin(), v.end(),
                         [&](const auto& a, const auto& b) { return time(a) < time(b); });
    };
    byTime(events_.appearances, [](const game::Appearance& a) { return a.startMs; });
    byTime(events_.captures, [](const game::Capture& c) { return c.timeMs; });
    byTime(events_.misses, [](const game::Miss& m) { return m.timeMs; });
    byTime(events_.path, [](const game::AimSample& s) { return s.timeMs; });
    // Only after the sorting, because a life names its capture by index into the sorted captures.
    lives_ = targetLives(events_, pace);
    captureLife_.assign(events_.captures.size(), -1);
    for (size_t i = 0; i < lives_.size(); ++i) {
        const TargetLife& life = lives_[i];
        livesOf_[size_t(life.target)].push_back(int(i));
        if (life.capture >= 0) captureLife_[size_t(life.capture)] = int(i);
        lengthMs_ = std::max(lengthMs_, life.endMs);
        const int w = life.wave;
        auto band = std::find_if(waves_.begin(), waves_.end(),
                                 [w](const WaveBand& b) { return b.wave == w; });
        if (band == waves_.end())
            waves_.push_back({w, life.shownMs, life.endMs});
        else {
            // The band grows to cover each life of its wave: lives from 100 to 900 and from 400 to
            // 1500 give 100 to 1500.
            band->fromMs = std::min(band->fromMs, life.shownMs);
            band->toMs = std::max(band->toMs, life.endMs);
        }
    }
    // frameAt() searches these lists by shownMs, so they must be in that order.
    for (std::vector<int>& of : livesOf_)
        std::stable_sort(of.begin(), of.end(),
                         [&](int a, int b) { return lives_[a].shownMs < lives_[b].shownMs; });
    std::sort(waves_.begin(), waves_.end(),
              [](const WaveBand& a, const WaveBand& b) { return a.fromMs < b.fromMs; });

    presses_.reserve(events_.captures.size() + events_.misses.size());
    // Captures go in before misses and the sort is stable, so at the same millisecond a capture
    // comes first.
    for (size_t i = 0; i < events_.captures.size(); ++i)
        presses_.push_back({events_.captures[i].timeMs, events_.captures[i].at, int(i)});
    for (const game::Miss& m : events_.misses) presses_.push_back({m.timeMs, m.at, -1});
    std::stable_sort(presses_.begin(), presses_.end(),
                     [](const Press& a, const Press& b) { return a.timeMs < b.timeMs; });
    // A press or an aim sample after the last life still belongs to the game and lengthens it.
    if (!presses_.empty()) lengthMs_ = std::max(lengthMs_, presses_.back().timeMs);
    if (!events_.path.empty()) lengthMs_ = std::max<qint64>(lengthMs_, events_.path.back().timeMs);
}

// For each target only the latest life shown by t is looked at; if that one is over, the target is
// absent. Targets come out by number, marks and trail points in time order.
Frame Replay::frameAt(qint64 t, qint64 markMsecs) const {
    Frame f;
    f.t = t;
    for (int k = 1; k <= game::kTargetCount; ++k) {
        const std::vector<int>& of = livesOf_[size_t(k)];
        auto it = firstAfter(of, t, [&](int i) { return lives_[size_t(i)].shownMs; });
        if (it == of.begin()) continue;
        const TargetLife& life = lives_[size_t(*std::prev(it))];
        if (life.shownAt(t)) f.targets.push_back({k, life.rectAt(t, fullSize_)});
    }

    // The lower limit also keeps the divisor of the strength above zero.
    markMsecs = std::clamp(markMsecs, kShortestMarkMsecs, kLongestMarkMsecs);
    const auto last = firstAfter(presses_, t, [](const Press& p) { return p.timeMs; });
    auto first = firstAfter(presses_, t - markMsecs, [](const Press& p) { return p.timeMs; });
    for (auto it = first; it != last; ++it) {
        Mark m;
        m.press = *it;
        // With marks of 800 ms, a press at 1000 seen at 1200 has strength 1 - 200 / 800 = 0.75. A
        // press exactly 800 ms old is already outside the range.
        m.strength = 1.0 - double(t - it->timeMs) / double(markMsecs);
        if (it->isCapture()) {
            const game::Capture& c = events_.captures[size_t(it->capture)];
            m.reactionMs = c.reactionMs;
            const int li = captureLife_[size_t(it->capture)];
            // A capture that no life claims is still marked, with its reaction but with an empty
            // target and distance 0.
            if (li >= 0) {
                const TargetLife& life = lives_[size_t(li)];
                // The rectangle is taken at the time of the press, not at t, so the mark keeps the
                // size the target had when it was hit.
                m.targetRect = life.rectAt(c.timeMs, fullSize_);
                m.centre = life.centre;
                const QPoint d = c.at - life.centre;
                m.distance = std::hypot(double(d.x()), double(d.y()));
            }
        }
        f.marks.push_back(m);
    }

    const std::vector<game::AimSample>& path = events_.path;
    const auto pathEnd = firstAfter(path, t, [](const game::AimSample& s) { return s.timeMs; });
    auto pathBegin =
        firstAfter(path, t - kTrailMsecs, [](const game::AimSample& s) { return s.timeMs; });
    f.trail.reserve(size_t(pathEnd - pathBegin));
    // A sample 125 ms old has strength 0.75, as the trail fades over 500 ms.
    for (auto it = pathBegin; it != pathEnd; ++it)
        f.trail.push_back({it->at, 1.0 - double(t - it->timeMs) / double(kTrailMsecs)});
    return f;
}

// The counts are distances from the start of each sorted list to the first event after t. The
// median is worked out anew from the reactions so far, so a call costs more the later t lies.
PlayheadFigures Replay::figuresAt(qint64 t) const {
    PlayheadFigures f;
    const auto& e = events_;
    f.appearances =
        qint32(firstAfter(e.appearances, t, [](const game::Appearance& a) { return a.startMs; }) -
               e.appearances.begin());
    const auto capturesEnd =
        firstAfter(e.captures, t, [](const game::Capture& c) { return c.timeMs; });
    f.captures = qint32(capturesEnd - e.captures.begin());
    f.misses = qint32(firstAfter(e.misses, t, [](const game::Miss& m) { return m.timeMs; }) -
                      e.misses.begin());
    f.accuracy = evaluation::shareOf(f.captures, f.captures + f.misses);
    f.captured = evaluation::shareOf(f.captures, f.appearances);
    std::vector<qint32> reactions;
    reactions.reserve(size_t(f.captures));
    for (auto it = e.captures.begin(); it != capturesEnd; ++it) reactions.push_back(it->reactionMs);
    f.medianReactionMs = evaluation::median(std::move(reactions));
    f.actionsLastSecond = actionsAt(t);
    return f;
}

int Replay::waveAt(qint64 t) const {
    int wave = 0;
    // Bands are in order of their start, so the last one begun by t wins, also where two overlap.
    for (const WaveBand& b : waves_)
        if (b.fromMs <= t) wave = b.wave;
    return wave;
}

std::optional<qint64> Replay::pressBefore(qint64 t) const {
    // Presses at t itself are left out here and in pressAfter(), so jumping from a press always
    // reaches a different time.
    auto it = std::lower_bound(presses_.begin(), presses_.end(), t,
                               [](const Press& p, qint64 v) { return p.timeMs < v; });
    if (it == presses_.begin()) return std::nullopt;
    return std::prev(it)->timeMs;
}

std::optional<qint64> Replay::pressAfter(qint64 t) const {
    auto it = firstAfter(presses_, t, [](const Press& p) { return p.timeMs; });
    if (it == presses_.end()) return std::nullopt;
    return it->timeMs;
}

// At t = 5000 a press at 4001 counts and one at 4000 does not.
qint32 Replay::actionsAt(qint64 t) const {
    auto time = [](const Press& p) { return p.timeMs; };
    return qint32(firstAfter(presses_, t, time) -
                  firstAfter(presses_, t - kActionWindowMsecs, time));
}

}  // namespace replay
