#pragma once

#include <QPoint>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/GameEvents.h"

// Synthetic aim paths for a game's presses, as a hand on a mouse makes them: from press point
// to press point along smooth strokes (minimum jerk, a slight bow, a little tremor) of 150 to
// 400 ms that end a few ms before the press, the button held 60 to 140 ms, the hand resting
// between strokes. The mouse reports every 1000 / hz ms while the pointer's pixel changes; the
// game keeps at most one move a millisecond. With restless, the hand never rests: strokes to
// points on the way follow one another without a pause, and the hand drifts while it presses.
// Below 1,000 Hz a report reaches the game up to 1.4 ms late.
namespace aim_paths {

// A small fixed generator, so that every run and every machine makes the same paths.
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    double normal() {
        const double u = std::max(uniform(), 1e-300), v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    }

private:
    quint64 state_;
};

struct Press {
    qint32 ms;
    QPoint at;
};

// The presses of a game, captures and misses, in time order.
inline std::vector<Press> pressesOf(const game::GameEvents& events) {
    std::vector<Press> presses;
    for (const game::Capture& c : events.captures) presses.push_back({c.timeMs, c.at});
    for (const game::Miss& m : events.misses) presses.push_back({m.timeMs, m.at});
    std::stable_sort(presses.begin(), presses.end(),
                     [](const Press& a, const Press& b) { return a.ms < b.ms; });
    return presses;
}

// One stroke of the hand: from a to b between the times begin and end.
struct Stroke {
    double begin, end;
    double ax, ay, bx, by;
    double bow;  // the greatest offset across the straight line, in pixels
    double tremorPhase;
};

class Hand {
public:
    Hand(quint64 seed, bool restless) : random_(seed), restless_(restless) {}

    std::vector<game::AimSample> path(const std::vector<Press>& presses, int hz) {
        plan(presses);
        std::vector<game::AimSample> path;
        const double period = 1000.0 / hz;
        const double endMs = presses.empty() ? 0 : presses.back().ms + 400.0;
        QPoint last(-1, -1);
        size_t nextPress = 0, nextRelease = 0;
        auto press = [&](game::AimSample::Kind kind, qint32 ms, QPoint at) {
            path.push_back({kind, at, ms});
            last = at;
        };
        for (double t = 0; t <= endMs; t += period) {
            // A report of a slow mouse reaches the game up to a millisecond or so late.
            const qint32 ms = qint32(std::floor(t + (hz < 1000 ? random_.between(0, 1.4) : 0)));
            // Presses and releases due by now come first, at their own times.
            for (;;) {
                const bool pressDue = nextPress < presses.size() && presses[nextPress].ms <= ms;
                const bool releaseDue = nextRelease < releases_.size() &&
                                        releases_[nextRelease] <= ms && nextRelease < nextPress;
                if (releaseDue && (!pressDue || releases_[nextRelease] <= presses[nextPress].ms)) {
                    press(game::AimSample::Kind::Release, releases_[nextRelease],
                          positionAt(releases_[nextRelease]));
                    ++nextRelease;
                } else if (pressDue) {
                    press(game::AimSample::Kind::Press, presses[nextPress].ms,
                          presses[nextPress].at);
                    ++nextPress;
                } else {
                    break;
                }
            }
            const QPoint p = positionAt(t);
            if (p == last) continue;
            if (!path.empty() && path.back().kind == game::AimSample::Kind::Move &&
                path.back().timeMs == ms)
                path.back().at = p;
            else
                path.push_back({game::AimSample::Kind::Move, p, ms});
            last = p;
        }
        return path;
    }

private:
    void plan(const std::vector<Press>& presses) {
        strokes_.clear();
        releases_.clear();
        double x = 320, y = 263, free = 0;  // where the hand is, and from when it may move
        for (size_t i = 0; i < presses.size(); ++i) {
            const Press& p = presses[i];
            const double next = i + 1 < presses.size() ? presses[i + 1].ms : p.ms + 1000.0;
            const double settle = random_.between(0, 30);
            const double arrive = std::max(free, p.ms - settle);
            if (restless_) {
                // Strokes through points on the way fill the time up to the press.
                double at = free;
                while (arrive - at > 550) {
                    const double d = random_.between(150, 400);
                    const double vx = std::clamp(x + random_.normal() * 120, 10.0, 630.0);
                    const double vy = std::clamp(y + random_.normal() * 120, 10.0, 515.0);
                    addStroke(at, at + d, x, y, vx, vy);
                    x = vx, y = vy, at += d;
                }
                addStroke(at, arrive, x, y, p.at.x(), p.at.y());
            } else {
                const double length = random_.between(150, 400);
                addStroke(std::max(free, arrive - length), arrive, x, y, p.at.x(), p.at.y());
            }
            x = p.at.x(), y = p.at.y();
            const double hold = random_.between(60, 140);
            const double release = std::min(p.ms + hold, (p.ms + next) / 2);
            releases_.push_back(qint32(std::max<double>(p.ms, std::floor(release))));
            free = std::max<double>(releases_.back(), p.ms) + (restless_ ? 0 : 20);
            if (restless_) {
                // A slow drift while the button is held.
                addStroke(p.ms, free, x, y, x + random_.between(-4, 4), y + random_.between(-4, 4));
                x = strokes_.back().bx, y = strokes_.back().by;
            }
        }
        restX_ = x, restY_ = y;
    }

    void addStroke(double begin, double end, double ax, double ay, double bx, double by) {
        const double length = std::hypot(bx - ax, by - ay);
        strokes_.push_back({begin, std::max(end, begin + 1), ax, ay, bx, by,
                            random_.normal() * 0.05 * length, random_.between(0, 6.283)});
    }

    // Where the pointer's pixel is at time t.
    QPoint positionAt(double t) {
        // The stroke in progress at t, or the last one before it.
        while (current_ + 1 < strokes_.size() && strokes_[current_ + 1].begin <= t) ++current_;
        while (current_ > 0 && strokes_[current_].begin > t) --current_;
        if (strokes_.empty() || strokes_[current_].begin > t) return point(320, 263);
        const Stroke& s = strokes_[current_];
        if (t >= s.end) return point(s.bx, s.by);
        const double tau = (t - s.begin) / (s.end - s.begin);
        const double shape = tau * tau * tau * (10 - 15 * tau + 6 * tau * tau);
        const double dx = s.bx - s.ax, dy = s.by - s.ay;
        const double length = std::max(std::hypot(dx, dy), 1e-9);
        const double bow = s.bow * std::sin(std::numbers::pi * tau);
        // A little tremor, strongest in the middle of the stroke.
        const double envelope = std::sin(std::numbers::pi * tau);
        const double tremorX = envelope * 0.6 * std::sin(0.0628 * t + s.tremorPhase);
        const double tremorY = envelope * 0.6 * std::sin(0.0571 * t + 2 * s.tremorPhase);
        return point(s.ax + dx * shape - dy / length * bow + tremorX,
                     s.ay + dy * shape + dx / length * bow + tremorY);
    }

    static QPoint point(double x, double y) { return {int(std::lround(x)), int(std::lround(y))}; }

    Random random_;
    bool restless_;
    std::vector<Stroke> strokes_;
    std::vector<qint32> releases_;
    size_t current_ = 0;
    double restX_ = 0, restY_ = 0;
};

// The aim path of a game whose presses are its captures and misses, at a mouse's report rate.
inline std::vector<game::AimSample> pathFor(const game::GameEvents& events, int hz,
                                            bool restless = false, quint64 seed = 1) {
    return Hand(seed, restless).path(pressesOf(events), hz);
}

}  // namespace aim_paths
