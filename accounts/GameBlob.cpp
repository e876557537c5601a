#include "accounts/GameBlob.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace accounts {

// The blob: "ZG", the version byte, then one bit stream (most significant bit first) padded
// with zero bits to a whole byte, and nothing after it:
//
//   the number of appearances, then per appearance: target - 1 and wave - 1 (3 bits each), its
//       start less the previous appearance's (the first's less 0), the centre's x and y;
//   the number of captures, then per capture: target - 1, wave - 1, its time less the previous
//       capture's, the reaction, x and y;
//   the number of misses, then per miss: wave - 1, its time less the previous miss's, x and y;
//   the number of path samples, then per sample: its class and time, then its point less the
//       point predicted for it.
//
// The numbers of rows are Exp-Golomb codes of order 0. Every other number is taken modulo 2^32
// (so the difference of any two qint32 goes there and back), folded to an unsigned number (0, -1,
// 1, -2, ... as 0, 1, 2, 3, ...) and written as an adaptive Golomb-Rice code: with the parameter
// k of its context, value >> k in unary (that many 0 bits, then a 1) and the low k bits of
// value; from 16 zeros on, 16 zeros and an Exp-Golomb code of order 0 of value - (16 << k). Each
// kind of number has its own context, which fits k to the values it has coded so far (Context),
// alike in both directions, so that k is never written.
//
// A path sample's class: "1" a move whose time since the last move is the cadence (the time
// between the two moves before it; 1 ms when the mouse reports every millisecond and moves);
// "01" any other move, then its time since the last move less the cadence, folded, less 1; "001"
// a press and "000" a release, then the time since the sample before. A move's point is predicted
// from the run of moves at the cadence it continues (at a cadence of 4 ms or more a move a
// millisecond early or late continues it too): after four moves of the run, the last point moved
// on by a third of the run's last three steps; after two, by its last step; off the cadence, by
// the last step stretched to the time since the last move; else, and for presses and releases,
// the last sample's point (PathModel). The contexts of the points are told apart by these cases,
// and full runs by their speed.
//
// A blob that decodes is one that encodeGameBlob writes: each code has one value and each value
// one code, a move off the cadence cannot be off by 0, the padding is zeros and nothing follows.
namespace {

constexpr char kMagic[3] = {'Z', 'G', char(kGameBlobVersion)};
constexpr int kHeaderBytes = 3;
constexpr int kEscape = 16;  // unary length from which a Golomb-Rice code escapes

// The fewest bits each row takes, so that a count beyond what the bytes left could hold is
// refused before any room is made for it.
constexpr quint64 kAppearanceBits = 6 + 3;
constexpr quint64 kCaptureBits = 6 + 4;
constexpr quint64 kMissBits = 3 + 3;
constexpr quint64 kSampleBits = 1 + 2;

inline quint32 fold(quint32 v) {
    return (v << 1) ^ (0u - (v >> 31));
}
inline quint32 unfold(quint32 u) {
    return (u >> 1) ^ (0u - (u & 1));
}

// The parameter k of a Golomb-Rice code, fitted to the values its context saw. Values come in
// blocks of 16, each value counted up to 16 << k; at the end of a block the level becomes the
// mean of the old level and the block's sum, and k the whole part of log2 of the level's mean
// (level / 16), 0 below 1.
class Context {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): arrays of them start at 0
    Context(quint32 mean = 0) : level_(quint64(mean) * kBlock) { fit(); }
    int k() const { return k_; }
    Q_ALWAYS_INLINE void add(quint32 v) {
        sum_ += std::min(quint64(v), cap_);
        if (--left_ == 0) {
            level_ = (level_ + sum_) >> 1;
            sum_ = 0;
            left_ = kBlock;
            fit();
        }
    }

private:
    static constexpr int kBlock = 16;
    void fit() {
        k_ = std::clamp(int(std::bit_width(level_)) - 5, 0, 31);
        cap_ = quint64(kEscape) << k_;
    }

    quint64 level_;
    quint64 sum_ = 0;
    quint64 cap_ = 0;
    int left_ = kBlock;
    int k_ = 0;
};

class BitWriter {
public:
    explicit BitWriter(size_t bytesGuess) : bytes_(std::max<size_t>(bytesGuess, 16)) {}

    // The low n <= 32 bits of v, the rest of v 0.
    Q_ALWAYS_INLINE void put(quint32 v, int n) {
        acc_ = (acc_ << n) | v;
        used_ += n;
        if (used_ >= 32) {
            used_ -= 32;
            store(quint32(acc_ >> used_));
        }
    }
    void zeros(int n) {
        for (; n > 32; n -= 32) put(0, 32);
        put(0, n);
    }
    // Exp-Golomb of order 0 of v (below 2^33).
    void expGolomb(quint64 v) {
        const quint64 w = v + 1;
        const int n = int(std::bit_width(w));
        zeros(n - 1);
        if (n > 32) {
            put(quint32(w >> 32), n - 32);
            put(quint32(w), 32);
        } else {
            put(quint32(w), n);
        }
    }
    Q_ALWAYS_INLINE void rice(quint32 v, Context& c) {
        const int k = c.k();
        const quint32 q = quint32(quint64(v) >> k);
        if (q < quint32(kEscape)) {
            const quint32 low = quint32(v & ((quint64(1) << k) - 1));
            if (int(q) + 1 + k <= 32) {
                put(quint32((quint64(1) << k) | low), int(q) + 1 + k);
            } else {
                zeros(int(q));
                put(1, 1);
                put(low, k);
            }
        } else {
            zeros(kEscape);
            expGolomb(quint64(v) - (quint64(kEscape) << k));
        }
        c.add(v);
    }
    QByteArray finish(const char* head, int headBytes) {
        // the bits left over, padded with zeros to whole bytes
        const quint32 rest = used_ == 0 ? 0 : quint32(acc_ << (32 - used_));
        const int restBytes = (used_ + 7) / 8;
        QByteArray out(headBytes + qsizetype(at_) + restBytes, Qt::Uninitialized);
        char* p = out.data();
        std::memcpy(p, head, size_t(headBytes));
        std::memcpy(p + headBytes, bytes_.data(), at_);
        for (int i = 0; i < restBytes; ++i)
            p[headBytes + qsizetype(at_) + i] = char(rest >> (24 - 8 * i));
        return out;
    }

private:
    void store(quint32 word) {
        if (at_ + 4 > bytes_.size()) bytes_.resize(bytes_.size() * 2);
        qToBigEndian(word, bytes_.data() + at_);
        at_ += 4;
    }

    std::vector<uchar> bytes_;
    size_t at_ = 0;
    quint64 acc_ = 0;  // the bits not stored yet are its low used_ bits
    int used_ = 0;
};

// Reads the bit stream; any read beyond its end fails, and every failure is kept.
class BitReader {
public:
    BitReader(const uchar* p, const uchar* end) : p_(p), end_(end) { refill(); }

    bool ok() const { return ok_; }
    quint64 bitsLeft() const { return quint64(count_) + 8 * quint64(end_ - p_); }

    // n <= 32 bits.
    Q_ALWAYS_INLINE quint32 get(int n) {
        if (count_ < n) {
            refill();
            if (count_ < n) return fail();
        }
        if (n == 0) return 0;
        const quint32 v = quint32(window_ >> (64 - n));
        window_ <<= n;
        count_ -= n;
        return v;
    }
    // The class of a path sample: 0 for "1", 1 for "01", 2 for "001", 3 for "000".
    Q_ALWAYS_INLINE int sampleClass() {
        refill();
        if (count_ >= 3) {
            const int c = std::countl_zero(window_ | (quint64(1) << 60));
            const int taken = c < 3 ? c + 1 : 3;
            window_ <<= taken;
            count_ -= taken;
            return c;
        }
        if (get(1)) return 0;
        if (get(1)) return 1;
        return get(1) ? 2 : 3;
    }
    // Exp-Golomb of order 0; nothing above 2^32 - 1.
    Q_ALWAYS_INLINE quint32 expGolomb() {
        const int z = zerosUpTo(33);
        if (z > 32) return fail();
        const quint64 v = ((quint64(1) << z) | get(z)) - 1;
        if (v > 0xFFFFFFFFu) return fail();
        return quint32(v);
    }
    // A Golomb-Rice code; quickest after a refill, or a sampleClass(), which refills.
    Q_ALWAYS_INLINE quint32 rice(Context& c) {
        quint32 v;
        return quickRice(c, v) ? v : riceSlowly(c);
    }
    // The stream ends here: nothing but the zero bits that pad its last byte.
    bool atPaddedEnd() {
        refill();
        return ok_ && p_ == end_ && count_ < 8 && (count_ == 0 || (window_ >> (64 - count_)) == 0);
    }

private:
    // A Golomb-Rice code that lies whole in the window, without an escape.
    Q_ALWAYS_INLINE bool quickRice(Context& c, quint32& value) {
        const int k = c.k();
        const int z = std::countl_zero(window_);
        if (z >= kEscape || z + 1 + k > count_) return false;
        if (k == 0) {
            // the most common case by far: unary alone
            window_ <<= z + 1;
            count_ -= z + 1;
            c.add(quint32(z));
            value = quint32(z);
            return true;
        }
        const quint64 w = window_ << (z + 1);
        const quint64 v = (quint64(z) << k) | (w >> (64 - k));
        if (v > 0xFFFFFFFFu) return false;
        window_ = w << k;
        count_ -= z + 1 + k;
        c.add(quint32(v));
        value = quint32(v);
        return true;
    }
    Q_ALWAYS_INLINE quint32 riceSlowly(Context& c) {
        refill();
        quint32 quick;
        if (quickRice(c, quick)) return quick;
        const int k = c.k();
        const int q = zerosUpTo(kEscape);
        quint64 v;
        if (q < kEscape) {
            v = (quint64(q) << k) | get(k);
        } else {
            v = (quint64(kEscape) << k) + expGolomb();
        }
        if (v > 0xFFFFFFFFu) return fail();
        c.add(quint32(v));
        return quint32(v);
    }
    // The number of 0 bits before the next 1 (which is taken too), up to limit; at limit zeros
    // only those are taken.
    Q_ALWAYS_INLINE int zerosUpTo(int limit) {
        int z = 0;
        while (z < limit) {
            if (count_ == 0) {
                refill();
                if (count_ == 0) return fail(), limit;
            }
            const bool one = window_ >> 63;
            window_ <<= 1;
            --count_;
            if (one) return z;
            ++z;
        }
        return z;
    }
    Q_ALWAYS_INLINE quint32 fail() {
        ok_ = false;
        window_ = 0;
        count_ = 0;
        p_ = end_;
        return 0;
    }
    // Tops the window up to at least 57 bits, or to what is left of the stream.
    Q_ALWAYS_INLINE void refill() {
        if (end_ - p_ >= 8) [[likely]] {
            // count_ < 64 here: the next 8 bytes, of which those that fit go in whole
            const quint64 w = qFromBigEndian<quint64>(p_);
            window_ |= w >> count_;
            p_ += (63 - count_) >> 3;
            count_ |= 56;
        } else {
            while (count_ <= 56 && p_ != end_) {
                window_ |= quint64(*p_++) << (56 - count_);
                count_ += 8;
            }
        }
    }

    const uchar* p_;
    const uchar* end_;
    // The next count_ bits of the stream, first at the top; below them only the bits that
    // follow in the stream, or zeros.
    quint64 window_ = 0;
    int count_ = 0;
    bool ok_ = true;
};

// What both directions know of the path so far: the last sample and the last moves of the run.
class PathModel {
public:
    struct Prediction {
        quint32 x, y;
        int ctx;  // which of the position contexts codes the point
    };

    quint32 lastTime() const { return time_; }
    quint32 lastMoveTime() const { return moveTime_; }
    quint32 cadence() const { return cadence_; }
    // Which of the contexts of a move's time off the cadence codes the next one.
    int moveTimeContext() const { return cadence_ == 1 ? 0 : cadence_ <= 15 ? 1 : 2; }

    // A move gap ms after the last move.
    Q_ALWAYS_INLINE Prediction predictMove(quint32 gap) const {
        const quint32 off = gap - cadence_;
        const bool onCadence = off == 0 || (cadence_ >= 4 && off + 1 <= 2);
        if (run_ >= 4 && onCadence) {
            // A full run: the last point moved on by a third of the last three steps, in the
            // context of its speed over the last two.
            const quint32 sx = xs_[0] - xs_[2], sy = ys_[0] - ys_[2];
            const quint32 speed = std::max(std::min(sx, 0u - sx), std::min(sy, 0u - sy));
            return {xs_[0] + third(xs_[0] - xs_[3]), ys_[0] + third(ys_[0] - ys_[3]),
                    int(speed > 2) + int(speed > 6)};
        }
        if (run_ >= 2) {
            // a shorter run: moved on by the last step; off the cadence: by the last step
            // stretched to the time since the last move
            if (onCadence) return {xs_[0] + (xs_[0] - xs_[1]), ys_[0] + (ys_[0] - ys_[1]), 3};
            if (gap <= 64 && cadence_ <= 64)
                return {xs_[0] + scaled(xs_[0] - xs_[1], gap),
                        ys_[0] + scaled(ys_[0] - ys_[1], gap), 4};
        }
        return {x_, y_, 5};
    }
    Prediction predictButton() const { return {x_, y_, 6}; }

    Q_ALWAYS_INLINE void moved(quint32 t, quint32 x, quint32 y) {
        const quint32 gap = t - moveTime_;
        const quint32 off = gap - cadence_;
        const bool onCadence = off == 0 || (cadence_ >= 4 && off + 1 <= 2);
        // the run goes on, or begins anew with the last move and this one
        cadence_ = run_ >= 1 && !onCadence ? gap : cadence_;
        run_ = run_ == 0 ? 1 : onCadence ? std::min(run_ + 1, 4) : 2;
        xs_ = {x, xs_[0], xs_[1], xs_[2]};
        ys_ = {y, ys_[0], ys_[1], ys_[2]};
        moveTime_ = t;
        sampled(t, x, y);
    }
    void sampled(quint32 t, quint32 x, quint32 y) {
        time_ = t;
        x_ = x;
        y_ = y;
    }

private:
    // About d / 3, of d taken as a signed 32-bit number (both directions reckon it alike).
    static quint32 third(quint32 d) { return quint32((qint64(qint32(d)) * 21846 + 32768) >> 16); }
    // About step * gap / cadence, gap and cadence at most 64.
    quint32 scaled(quint32 step, quint32 gap) const {
        return quint32((qint64(qint32(step)) * qint64(gap) * kReciprocals[cadence_] + 32768) >> 16);
    }
    static constexpr auto kReciprocals = [] {
        std::array<qint64, 65> r{};
        for (int c = 1; c <= 64; ++c) r[size_t(c)] = (65536 + c / 2) / c;
        return r;
    }();

    quint32 time_ = 0, x_ = 0, y_ = 0;
    quint32 moveTime_ = 0, cadence_ = 1;
    int run_ = 0;
    std::array<quint32, 4> xs_{}, ys_{};
};

// The contexts of the path's codes, kept apart from PathModel so that it may live in registers.
struct PathContexts {
    std::array<Context, 3> moveTime{1, 1, 1};
    Context pressTime{4}, releaseTime{64};
    std::array<Context, 7> x{}, y{};
};

// The contexts of the event rows.
struct RowContexts {
    Context appearanceTime{512}, appearanceX{256}, appearanceY{256};
    Context captureTime{512}, reaction{512}, captureX{256}, captureY{256};
    Context missTime{2048}, missX{256}, missY{256};
};

inline quint32 u32(qint32 v) {
    return quint32(v);
}
inline qint32 s32(quint32 v) {
    return qint32(v);  // modular since C++20
}
inline quint32 small(int v) {
    return quint32(std::clamp(v, 1, 8) - 1);
}

}  // namespace

QByteArray encodeGameBlob(const game::GameEvents& events) {
    BitWriter out(64 + events.appearances.size() * 5 + events.captures.size() * 7 +
                  events.misses.size() * 5 + events.path.size() * 3 / 4);
    RowContexts c;

    out.expGolomb(events.appearances.size());
    quint32 t = 0;
    for (const game::Appearance& a : events.appearances) {
        out.put((small(a.target) << 3) | small(a.wave), 6);
        out.rice(fold(u32(a.startMs) - t), c.appearanceTime);
        t = u32(a.startMs);
        out.rice(fold(u32(a.centre.x())), c.appearanceX);
        out.rice(fold(u32(a.centre.y())), c.appearanceY);
    }

    out.expGolomb(events.captures.size());
    t = 0;
    for (const game::Capture& k : events.captures) {
        out.put((small(k.target) << 3) | small(k.wave), 6);
        out.rice(fold(u32(k.timeMs) - t), c.captureTime);
        t = u32(k.timeMs);
        out.rice(fold(u32(k.reactionMs)), c.reaction);
        out.rice(fold(u32(k.at.x())), c.captureX);
        out.rice(fold(u32(k.at.y())), c.captureY);
    }

    out.expGolomb(events.misses.size());
    t = 0;
    for (const game::Miss& m : events.misses) {
        out.put(small(m.wave), 3);
        out.rice(fold(u32(m.timeMs) - t), c.missTime);
        t = u32(m.timeMs);
        out.rice(fold(u32(m.at.x())), c.missX);
        out.rice(fold(u32(m.at.y())), c.missY);
    }

    out.expGolomb(events.path.size());
    PathModel model;
    PathContexts pc;
    for (const game::AimSample& s : events.path) {
        const quint32 time = u32(s.timeMs), x = u32(s.at.x()), y = u32(s.at.y());
        PathModel::Prediction p;
        if (s.kind == game::AimSample::Kind::Move) {
            const quint32 gap = time - model.lastMoveTime();
            const quint32 off = gap - model.cadence();
            if (off == 0) {
                out.put(1, 1);
            } else {
                out.put(1, 2);
                out.rice(fold(off) - 1, pc.moveTime[size_t(model.moveTimeContext())]);
            }
            p = model.predictMove(gap);
        } else {
            const bool press = s.kind == game::AimSample::Kind::Press;
            out.put(press ? 1 : 0, 3);
            out.rice(fold(time - model.lastTime()), press ? pc.pressTime : pc.releaseTime);
            p = model.predictButton();
        }
        out.rice(fold(x - p.x), pc.x[size_t(p.ctx)]);
        out.rice(fold(y - p.y), pc.y[size_t(p.ctx)]);
        if (s.kind == game::AimSample::Kind::Move)
            model.moved(time, x, y);
        else
            model.sampled(time, x, y);
    }
    return out.finish(kMagic, kHeaderBytes);
}

std::optional<game::GameEvents> decodeGameBlob(QByteArrayView blob, BlobPath path) {
    if (!blob.startsWith(QByteArrayView(kMagic, kHeaderBytes))) return std::nullopt;
    const auto* begin = reinterpret_cast<const uchar*>(blob.data());
    BitReader in(begin + kHeaderBytes, begin + blob.size());
    RowContexts c;
    game::GameEvents events;

    // A count, refused when the bits left could not hold that many rows.
    const auto count = [&in](quint64 rowBits) -> std::optional<size_t> {
        const quint64 n = in.expGolomb();
        if (!in.ok() || n > in.bitsLeft() / rowBits) return std::nullopt;
        return size_t(n);
    };

    const auto appearances = count(kAppearanceBits);
    if (!appearances) return std::nullopt;
    events.appearances.resize(*appearances);
    quint32 t = 0;
    for (game::Appearance& a : events.appearances) {
        const quint32 tw = in.get(6);
        a.target = int(tw >> 3) + 1;
        a.wave = int(tw & 7) + 1;
        t += unfold(in.rice(c.appearanceTime));
        a.startMs = s32(t);
        const qint32 x = s32(unfold(in.rice(c.appearanceX)));
        a.centre = QPoint(x, s32(unfold(in.rice(c.appearanceY))));
    }
    if (!in.ok()) return std::nullopt;

    const auto captures = count(kCaptureBits);
    if (!captures) return std::nullopt;
    events.captures.resize(*captures);
    t = 0;
    for (game::Capture& k : events.captures) {
        const quint32 tw = in.get(6);
        k.target = int(tw >> 3) + 1;
        k.wave = int(tw & 7) + 1;
        t += unfold(in.rice(c.captureTime));
        k.timeMs = s32(t);
        k.reactionMs = s32(unfold(in.rice(c.reaction)));
        const qint32 x = s32(unfold(in.rice(c.captureX)));
        k.at = QPoint(x, s32(unfold(in.rice(c.captureY))));
    }
    if (!in.ok()) return std::nullopt;

    const auto misses = count(kMissBits);
    if (!misses) return std::nullopt;
    events.misses.resize(*misses);
    t = 0;
    for (game::Miss& m : events.misses) {
        m.wave = int(in.get(3)) + 1;
        t += unfold(in.rice(c.missTime));
        m.timeMs = s32(t);
        const qint32 x = s32(unfold(in.rice(c.missX)));
        m.at = QPoint(x, s32(unfold(in.rice(c.missY))));
    }
    if (!in.ok()) return std::nullopt;
    if (path == BlobPath::Skip) return events;

    const auto samples = count(kSampleBits);
    if (!samples) return std::nullopt;
    events.path.resize(*samples);
    PathModel model;
    PathContexts pc;
    for (game::AimSample& s : events.path) {
        quint32 time;
        PathModel::Prediction p;
        const int sampleClass = in.sampleClass();
        if (sampleClass < 2) {
            s.kind = game::AimSample::Kind::Move;
            quint32 gap = model.cadence();
            if (sampleClass == 1) {
                const quint32 f = in.rice(pc.moveTime[size_t(model.moveTimeContext())]);
                if (f == 0xFFFFFFFFu) return std::nullopt;  // no time off the cadence folds to it
                gap += unfold(f + 1);
            }
            time = model.lastMoveTime() + gap;
            p = model.predictMove(gap);
        } else {
            const bool press = sampleClass == 2;
            s.kind = press ? game::AimSample::Kind::Press : game::AimSample::Kind::Release;
            time = model.lastTime() + unfold(in.rice(press ? pc.pressTime : pc.releaseTime));
            p = model.predictButton();
        }
        const quint32 x = p.x + unfold(in.rice(pc.x[size_t(p.ctx)]));
        const quint32 y = p.y + unfold(in.rice(pc.y[size_t(p.ctx)]));
        // (a failed read gives 0 and fails every read after it: the end tells)
        s.at = QPoint(s32(x), s32(y));
        s.timeMs = s32(time);
        if (s.kind == game::AimSample::Kind::Move)
            model.moved(time, x, y);
        else
            model.sampled(time, x, y);
    }
    if (!in.atPaddedEnd()) return std::nullopt;
    return events;
}

}  // namespace accounts
