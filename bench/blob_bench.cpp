// The games' binary blob (accounts/GameBlob.h): a whole played game with synthetic aim paths of
// its presses at 125 Hz and at 1,000 Hz with the hand resting between strokes, and at 1,000 Hz
// with a hand that never rests. Prints the bytes a game's blob takes in each case (the target is
// at most 40 KB at 1,000 Hz) and the median times of encoding and decoding it.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "accounts/GameBlob.h"
#include "bench/Timing.h"
#include "support/AimPaths.h"
#include "support/PlayedGame.h"

namespace {

struct Case {
    const char* name;
    int hz;  // 0: no path at all
    bool restless;
};

size_t moves(const std::vector<game::AimSample>& path) {
    return size_t(std::count_if(path.begin(), path.end(), [](const game::AimSample& s) {
        return s.kind == game::AimSample::Kind::Move;
    }));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const PlayedGame played = playGame();
    std::printf("a played game: %zu appearances, %zu captures, %zu misses\n",
                played.events.appearances.size(), played.events.captures.size(),
                played.events.misses.size());
    const Case cases[] = {{"no aim path", 0, false},
                          {"125 Hz, resting between strokes", 125, false},
                          {"1000 Hz, resting between strokes", 1000, false},
                          {"1000 Hz, the hand never rests", 1000, true}};
    constexpr int kRuns = 301;
    for (const Case& c : cases) {
        game::GameEvents events = played.events;
        events.start = QDateTime();
        if (c.hz > 0) events.path = aim_paths::pathFor(events, c.hz, c.restless);
        const QByteArray blob = accounts::encodeGameBlob(events);
        if (accounts::decodeGameBlob(blob) != std::optional(events)) {
            std::fprintf(stderr, "%s: the blob does not give the game back\n", c.name);
            return 1;
        }
        QByteArray encoded;
        std::optional<game::GameEvents> decoded;
        const Timings encode = timeRuns(
            kRuns, [&] { encoded.clear(); }, [&] { encoded = accounts::encodeGameBlob(events); });
        const Timings decode = timeRuns(
            kRuns, [&] { decoded.reset(); }, [&] { decoded = accounts::decodeGameBlob(blob); });
        std::printf(
            "%-34s %6zu samples (%6zu moves)  blob %6lld bytes (%5.1f KB, %5.2f bits a "
            "sample)   encode median %6.3f ms   decode median %6.3f ms\n",
            c.name, events.path.size(), moves(events.path), qint64(blob.size()),
            double(blob.size()) / 1024,
            events.path.empty() ? 0.0 : 8.0 * double(blob.size()) / double(events.path.size()),
            encode.median(), decode.median());
    }
    return 0;
}
