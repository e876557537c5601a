// The games' binary blob on arbitrary bytes: the bytes as they are, and the bytes after the
// blob's head (so that every input reaches the body), each give a game or a refusal, without a
// read past the end or undefined behaviour; a game that decodes encodes back to exactly those
// bytes. And the other way: a game made of the input's numbers (any targets, waves, points and
// times, the path in any order) decodes from its blob as it went in.
#include <QByteArray>
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "accounts/GameBlob.h"

namespace {

void decodesToItself(QByteArrayView blob) {
    const std::optional<game::GameEvents> game = accounts::decodeGameBlob(blob);
    if (!game) return;
    FUZZ_CHECK(game->start.isNull());
    for (const game::Appearance& a : game->appearances)
        FUZZ_CHECK(a.target >= 1 && a.target <= 8 && a.wave >= 1 && a.wave <= 8);
    for (const game::Capture& c : game->captures)
        FUZZ_CHECK(c.target >= 1 && c.target <= 8 && c.wave >= 1 && c.wave <= 8);
    for (const game::Miss& m : game->misses) FUZZ_CHECK(m.wave >= 1 && m.wave <= 8);
    for (const game::AimSample& s : game->path) FUZZ_CHECK(quint8(s.kind) <= 2);
    FUZZ_CHECK(accounts::encodeGameBlob(*game) == blob);
}

// Numbers of the input, one after another; 0 when it has run out.
class Numbers {
public:
    Numbers(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return at_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[at_++]; }
    qint32 number() {
        // The first byte tells how many bytes follow (0 to 4), so that small numbers are common.
        const int bytes = byte() % 5;
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | byte();
        if (bytes > 0 && bytes < 4 && (v & 1)) v = ~(v >> 1);  // negative ones too
        return qint32(v);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

game::GameEvents gameOf(const uint8_t* data, size_t size) {
    Numbers in(data, size);
    game::GameEvents g;
    const auto small = [&in] { return int(in.byte() % 8) + 1; };
    for (int n = in.byte() % 8; n > 0; --n)
        g.appearances.push_back({small(), small(), QPoint(in.number(), in.number()), in.number()});
    for (int n = in.byte() % 8; n > 0; --n)
        g.captures.push_back(
            {small(), small(), QPoint(in.number(), in.number()), in.number(), in.number()});
    for (int n = in.byte() % 8; n > 0; --n)
        g.misses.push_back({small(), QPoint(in.number(), in.number()), in.number()});
    qint32 t = 0;
    QPoint at;
    while (!in.atEnd()) {
        // a path mostly as a mouse makes it: small steps in time and place
        const uint8_t b = in.byte();
        const auto kind = game::AimSample::Kind(b % 3);
        t = qint32(quint32(t) + quint32(b & 0x80 ? in.number() : (b >> 2) % 4));
        at = b & 0x40 ? QPoint(in.number(), in.number())
                      : QPoint(qint32(quint32(at.x()) + quint32(in.byte() % 7) - 3),
                               qint32(quint32(at.y()) + quint32(in.byte() % 7) - 3));
        g.path.push_back({kind, at, t});
    }
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    decodesToItself(bytes);
    QByteArray headed("ZG");
    headed += char(accounts::kGameBlobVersion);
    headed += bytes;
    decodesToItself(headed);

    const game::GameEvents g = gameOf(data, size);
    const QByteArray blob = accounts::encodeGameBlob(g);
    FUZZ_CHECK(accounts::decodeGameBlob(blob) == std::optional(g));
    return 0;
}
