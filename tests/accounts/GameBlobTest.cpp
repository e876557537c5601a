#include <QTest>
#include <limits>

#include "accounts/GameBlob.h"
#include "support/AimPaths.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

using accounts::decodeGameBlob;
using accounts::encodeGameBlob;
using game::AimSample;
using Kind = game::AimSample::Kind;

// A game of the round-trip table (QTest needs a type of its own for a column).
struct GameBlobCase {
    game::GameEvents events;
};
Q_DECLARE_METATYPE(GameBlobCase)

namespace {

constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// The played game, made once, without its start: the blob does not keep it.
const game::GameEvents& played() {
    static const game::GameEvents events = [] {
        game::GameEvents e = playGame(QDateTime(QDate(2026, 3, 16), QTime(19, 0))).events;
        e.start = QDateTime();
        return e;
    }();
    return events;
}

game::GameEvents withPath(game::GameEvents events, int hz, bool restless = false) {
    events.path = aim_paths::pathFor(events, hz, restless);
    return events;
}

// Bytes from a text of bits, padded with zeros to a whole byte, after the blob's head.
QByteArray forged(const QByteArray& bits, char version = char(accounts::kGameBlobVersion)) {
    QByteArray out("ZG");
    out += version;
    const QByteArray clean = QByteArray(bits).replace(' ', "");
    for (qsizetype i = 0; i < clean.size(); i += 8) {
        uchar byte = 0;
        for (int b = 0; b < 8; ++b)
            byte |= uchar((i + b < clean.size() && clean[i + b] == '1' ? 1 : 0) << (7 - b));
        out += char(byte);
    }
    return out;
}

// The bits of an Exp-Golomb code of order 0.
QByteArray expGolomb(quint64 v) {
    const QByteArray binary = QByteArray::number(v + 1, 2);
    return QByteArray(binary.size() - 1, '0') + binary;
}

// A game of every kind of number, drawn from small, large and extreme values.
game::GameEvents randomGame(quint64 seed) {
    aim_paths::Random r(seed);
    const auto value = [&r]() -> qint32 {
        switch (r.next() % 6) {
            case 0:
                return qint32(r.next() % 7) - 3;
            case 1:
                return qint32(r.next() % 2000) - 200;
            case 2:
                return qint32(quint32(r.next()));
            case 3:
                return r.next() % 2 ? kMin : kMax;
            case 4:
                return (r.next() % 2 ? kMin : kMax) + (r.next() % 2 ? 1 : -1);
            default:
                return qint32(r.next() % 641);
        }
    };
    const auto small = [&r] { return int(r.next() % 8) + 1; };
    game::GameEvents e;
    for (int i = int(r.next() % 40); i > 0; --i)
        e.appearances.push_back({small(), small(), QPoint(value(), value()), value()});
    for (int i = int(r.next() % 40); i > 0; --i)
        e.captures.push_back({small(), small(), QPoint(value(), value()), value(), value()});
    for (int i = int(r.next() % 40); i > 0; --i)
        e.misses.push_back({small(), QPoint(value(), value()), value()});
    qint32 t = value();
    for (int i = int(r.next() % 400); i > 0; --i) {
        // mostly a mouse's path, now and then anything at all
        const quint64 what = r.next() % 16;
        const Kind kind = what == 0 ? Kind::Press : what == 1 ? Kind::Release : Kind::Move;
        if (what == 2) t = value();
        t = qint32(quint32(t) + quint32(r.next() % 4 == 0 ? r.next() % 9 : 1));
        const QPoint last = e.path.empty() ? QPoint() : e.path.back().at;
        const QPoint at = what == 3 ? QPoint(value(), value())
                                    : QPoint(qint32(quint32(last.x()) + quint32(r.next() % 5) - 2),
                                             qint32(quint32(last.y()) + quint32(r.next() % 5) - 2));
        e.path.push_back({kind, at, t});
    }
    return e;
}

}  // namespace

// The games' binary blob: every game goes there and back, and nothing but the bytes that a game
// gives is read as a game.
class GameBlobTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<GameBlobCase>("game");
        QTest::newRow("no events at all") << GameBlobCase{};
        game::GameEvents g = played();
        g.captures.clear();
        QTest::newRow("no captures") << GameBlobCase{g};
        g = played();
        g.misses.clear();
        QTest::newRow("no misses") << GameBlobCase{g};
        QTest::newRow("played, no path") << GameBlobCase{played()};
        QTest::newRow("played, 125 Hz") << GameBlobCase{withPath(played(), 125)};
        QTest::newRow("played, 1000 Hz") << GameBlobCase{withPath(played(), 1000)};
        QTest::newRow("played, 1000 Hz, never resting")
            << GameBlobCase{withPath(played(), 1000, true)};

        g = {};
        for (int k = 1; k <= 8; ++k) {
            for (int wave = 1; wave <= 8; ++wave) {
                const qint32 t = 1000 * wave + 100 * k;
                g.appearances.push_back({k, wave, QPoint(20 * k, 30 * wave), t});
                g.captures.push_back({k, wave, QPoint(20 * k + 3, 30 * wave - 2), t + 450, 450});
                g.misses.push_back({wave, QPoint(640 - k, 525 - wave), t + 7});
            }
        }
        QTest::newRow("every target of every wave captured") << GameBlobCase{g};

        g = {};
        g.appearances = {{1, 1, QPoint(kMin, kMax), kMin},
                         {8, 8, QPoint(kMax, kMin), kMax},
                         {3, 2, QPoint(-1, 0), -75'000},
                         {3, 2, QPoint(0, -1), 0}};
        g.captures = {{1, 1, QPoint(kMin, kMin), kMax, kMin},
                      {8, 8, QPoint(kMax, kMax), kMin, kMax},
                      {2, 7, QPoint(-5, 700), -3, 0}};
        g.misses = {
            {8, QPoint(kMax, kMin), kMin}, {1, QPoint(kMin, kMax), kMax}, {5, QPoint(-30, 900), 0}};
        g.path = {{Kind::Move, QPoint(kMin, kMin), kMin},
                  {Kind::Move, QPoint(kMax, kMax), kMax},
                  {Kind::Press, QPoint(kMax, kMin), kMin},
                  {Kind::Release, QPoint(kMin, kMax), kMax},
                  {Kind::Move, QPoint(kMin, kMax), kMin},
                  {Kind::Move, QPoint(kMin + 1, kMax - 1), kMin + 1},
                  {Kind::Move, QPoint(kMin + 2, kMax - 2), kMin + 2},
                  {Kind::Move, QPoint(kMin + 3, kMax - 3), kMin + 3},
                  {Kind::Move, QPoint(kMax, kMin), kMin + 4},
                  {Kind::Move, QPoint(0, 0), kMax}};
        QTest::newRow("longest and most negative times, extreme points") << GameBlobCase{g};

        g = {};
        for (qint32 t = 0; t < 60; ++t) {
            g.path.push_back({Kind::Move, QPoint(100 + t, 200 - t / 2), t});
            if (t % 10 == 3) g.path.push_back({Kind::Press, QPoint(100 + t, 200 - t / 2), t});
            if (t % 10 == 7) g.path.push_back({Kind::Release, QPoint(100 + t, 200 - t / 2), t});
        }
        g.path.push_back({Kind::Press, QPoint(159, 171), 59});
        g.path.push_back({Kind::Release, QPoint(159, 171), 59});
        g.path.push_back({Kind::Press, QPoint(-20, 600), 59});  // outside the field, in a drag
        QTest::newRow("presses and releases at the same ms as moves") << GameBlobCase{g};

        g = {};
        qint32 t = -500;
        for (qint32 cadence : {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 63, 64, 65, 66, 1000, 100'000}) {
            for (int i = 0; i < 12; ++i) {
                t += cadence + (i % 5 == 4 ? 1 : i % 5 == 2 ? -1 : 0);
                g.path.push_back({Kind::Move, QPoint(3 * i - t % 7, 5 * i), t});
            }
        }
        QTest::newRow("moves at every cadence, a ms early and late") << GameBlobCase{g};

        g = {};
        g.path = {{Kind::Move, QPoint(5, 5), 100},  {Kind::Move, QPoint(6, 5), 99},
                  {Kind::Move, QPoint(7, 5), 99},   {Kind::Release, QPoint(7, 5), 50},
                  {Kind::Move, QPoint(7, 5), 50},   {Kind::Move, QPoint(8, 6), kMax},
                  {Kind::Move, QPoint(9, 7), kMin}, {Kind::Press, QPoint(9, 7), kMin}};
        QTest::newRow("a path whose times go back") << GameBlobCase{g};

        for (quint64 seed = 1; seed <= 40; ++seed)
            QTest::addRow("random %llu", seed) << GameBlobCase{randomGame(seed)};
    }
    void roundTrip() {
        QFETCH(GameBlobCase, game);
        const QByteArray blob = encodeGameBlob(game.events);
        QCOMPARE(blob.left(3), QByteArray("ZG\x01"));
        const std::optional<game::GameEvents> back = decodeGameBlob(blob);
        QVERIFY(back.has_value());
        QVERIFY(back->start.isNull());
        QCOMPARE(back->appearances, game.events.appearances);
        QCOMPARE(back->captures, game.events.captures);
        QCOMPARE(back->misses, game.events.misses);
        QCOMPARE(back->path.size(), game.events.path.size());
        QVERIFY(back->path == game.events.path);
        QCOMPARE(encodeGameBlob(*back), blob);
    }

    // The start is the game's row's, not the blob's.
    void theStartStaysOut() {
        game::GameEvents g = withPath(played(), 125);
        g.start = QDateTime(QDate(2026, 3, 16), QTime(19, 0, 0, 250));
        const QByteArray blob = encodeGameBlob(g);
        g.start = QDateTime();
        QCOMPARE(blob, encodeGameBlob(g));
        QCOMPARE(decodeGameBlob(blob), std::optional(g));
    }

    // A whole game on the rules, with the press of each capture and miss on its path, as the
    // window reports it.
    void aPlayedGameRoundTrips() {
        GameFixture f(QDateTime(QDate(2026, 3, 16), QTime(19, 0)));
        f.game->StartGame();
        std::array<bool, 9> captured{};
        auto presses = f.scheduler.createTimer();
        presses->setInterval(2500);
        presses->setHandler([&] {
            const QPoint at(int(f.scheduler.now() / 10 % 641), int(f.scheduler.now() / 7 % 526));
            f.game->aim(Kind::Move, at);
            f.game->aim(Kind::Press, at);
            f.game->recordMiss(at);
            f.game->aim(Kind::Release, at);
        });
        presses->setEnabled(true);
        QVERIFY(f.runToEnd([&] {
            for (int k = 1; k <= 8; ++k) {
                game::PlainSprite& s = f.sprite(k);
                if (!s.spriteVisible()) captured[k] = false;
                if (s.spriteVisible() && !captured[k] && s.spriteWidth() >= 9 + 3 * k) {
                    const QPoint at(s.spriteLeft() + s.spriteWidth() / 2,
                                    s.spriteTop() + s.spriteHeight() / 2);
                    f.game->aim(Kind::Move, at);
                    f.game->aim(Kind::Press, at);
                    f.game->CaptureTarget(k, at);
                    captured[k] = true;
                }
            }
        }));
        game::GameEvents events = f.game->events();
        QVERIFY(events.captures.size() > 100);
        QVERIFY(events.path.size() > 2 * (events.captures.size() + events.misses.size()));
        events.start = QDateTime();
        const QByteArray blob = encodeGameBlob(events);
        QCOMPARE(decodeGameBlob(blob), std::optional(events));
        QCOMPARE(encodeGameBlob(*decodeGameBlob(blob)), blob);
        // Without the path: the rest as it was; a blob cut short in its events still refused.
        game::GameEvents withoutPath = events;
        withoutPath.path.clear();
        QCOMPARE(decodeGameBlob(blob, accounts::BlobPath::Skip), std::optional(withoutPath));
        QVERIFY(!decodeGameBlob(QByteArrayView(blob).first(40), accounts::BlobPath::Skip));
    }

    // The format stays what it is: the blob of a game without events, and of one of each.
    void theBytesOfSmallGames() {
        QCOMPARE(encodeGameBlob({}), forged("1111"));
        game::GameEvents g;
        g.appearances = {{1, 1, QPoint(0, 0), 0}};
        g.captures = {{8, 8, QPoint(0, -1), 1, 0}};
        g.misses = {{2, QPoint(0, 0), 0}};
        g.path = {{Kind::Move, QPoint(0, 0), 1}, {Kind::Press, QPoint(0, 0), 1}};
        // Counts, then rows: 3-bit fields, then the first code of each context: k is 9 for the
        // times of appearances and captures and for reactions, 8 for places, 11 for the times of
        // misses, 0 for a move's time off the cadence and for the points of the path, 2 for the
        // time of a press.
        const QByteArray appearance = "010  000 000  1000000000  100000000 100000000";
        const QByteArray capture = "010  111 111  1000000010  1000000000  100000000 100000001";
        const QByteArray miss = "010  001  100000000000  100000000 100000000";
        // a move at the cadence (1 ms after 0), then a press at the same ms and point
        const QByteArray path = "011  1 1 1  001 100 1 1";
        QCOMPARE(encodeGameBlob(g), forged(appearance + capture + miss + path));
        QCOMPARE(decodeGameBlob(forged(appearance + capture + miss + path)), std::optional(g));
    }

    void everyTruncationIsRefused() {
        const QByteArray blob = encodeGameBlob(withPath(played(), 125));
        QVERIFY(blob.size() > 5000);
        for (qsizetype n = 0; n < blob.size(); ++n) {
            if (decodeGameBlob(QByteArrayView(blob).first(n)).has_value())
                QFAIL(qPrintable(QStringLiteral("%1 of %2 bytes decoded").arg(n).arg(blob.size())));
        }
        // and at 1,000 Hz, every 97th and the last bytes
        const QByteArray big = encodeGameBlob(withPath(played(), 1000));
        for (qsizetype n = 0; n < big.size(); n += n + 64 < big.size() ? 97 : 1)
            QVERIFY2(!decodeGameBlob(QByteArrayView(big).first(n)).has_value(),
                     qPrintable(QString::number(n)));
        QVERIFY(decodeGameBlob(big).has_value());
    }

    void bytesAfterTheEndAreRefused() {
        const QByteArray blob = encodeGameBlob(withPath(played(), 125));
        for (const char extra : {'\0', '\x01', '\x80', '\xFF'}) {
            QVERIFY(!decodeGameBlob(blob + extra).has_value());
            QVERIFY(!decodeGameBlob(blob + QByteArray(9, extra)).has_value());
        }
        QVERIFY(!decodeGameBlob(forged("1111") + '\0').has_value());
    }

    void aWrongHeadIsRefused() {
        const QByteArray blob = encodeGameBlob(played());
        QVERIFY(decodeGameBlob(blob).has_value());
        for (int i = 0; i < 3; ++i) {
            for (const int change : {1, 2, 0x80}) {
                QByteArray wrong = blob;
                wrong[i] = char(wrong[i] ^ change);
                QVERIFY2(!decodeGameBlob(wrong).has_value(), qPrintable(QString::number(i)));
            }
        }
        QVERIFY(!decodeGameBlob(forged("1111", 2)).has_value());
        QVERIFY(!decodeGameBlob(forged("1111", 0)).has_value());
        QVERIFY(!decodeGameBlob(QByteArray()).has_value());
        QVERIFY(!decodeGameBlob("ZG").has_value());
        QVERIFY(!decodeGameBlob("ZG\x01").has_value());  // no counts at all
    }

    void forgedBlobsAreRefused_data() {
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("a padding bit set") << forged("1111 0001");
        QTest::newRow("one appearance, no row") << forged("010 111");
        QTest::newRow("a count beyond the bytes left")
            << forged(expGolomb(1u << 20) + QByteArray(200, '1'));
        QTest::newRow("the largest count") << forged(expGolomb(0xFFFFFFFFu) + "111");
        QTest::newRow("a count of 2^32") << forged(expGolomb(0x100000000u) + "111");
        QTest::newRow("33 zeros before a count")
            << forged(QByteArray(33, '0') + "1" + QByteArray(33, '0') + "111");
        // Escapes: 16 zeros, then an Exp-Golomb code of what is above 16 << k (k = 9 here).
        QTest::newRow("a time beyond 32 bits")
            << forged("010 000 000" + QByteArray(16, '0') + expGolomb(0xFFFFFFFFull - 8191) +
                      "100000000 100000000 1 1 1");
        QTest::newRow("an escape beyond 2^32 - 1 in its code")
            << forged("010 000 000" + QByteArray(16, '0') + expGolomb(0x100000000ull) +
                      "100000000 100000000 1 1 1");
        // A move off the cadence by 0: its folded time less 1 cannot be 2^32 - 1 (k = 0).
        QTest::newRow("a move off the cadence by nothing")
            << forged("1 1 1 010 01" + QByteArray(16, '0') + expGolomb(0xFFFFFFFFull - 16) + "1 1");
        QTest::newRow("a sample cut short") << forged("1 1 1 010 1 1");
        QTest::newRow("a second sample missing") << forged("1 1 1 011 1 1 1");
    }
    void forgedBlobsAreRefused() {
        QFETCH(QByteArray, blob);
        QVERIFY(!decodeGameBlob(blob).has_value());
    }

    // The escape of the last case, one less: a time 2^32 - 1 wraps to -1, a game like any other.
    void theLargestEscapeIsAGame() {
        const QByteArray blob =
            forged("010 000 000" + QByteArray(16, '0') + expGolomb(0xFFFFFFFFull - 8192) +
                   "100000000 100000000 1 1 1");
        const auto g = decodeGameBlob(blob);
        QVERIFY(g.has_value());
        QCOMPARE(g->appearances.at(0).startMs, kMin);  // folded 2^32 - 1 is -2^31
        QCOMPARE(encodeGameBlob(*g), blob);
        // and a move as far off the cadence as can be: 2^31 ms early
        const QByteArray move =
            forged("1 1 1 010 01" + QByteArray(16, '0') + expGolomb(0xFFFFFFFFull - 17) + "1 1");
        const auto m = decodeGameBlob(move);
        QVERIFY(m.has_value());
        const std::vector<AimSample> early{{Kind::Move, QPoint(0, 0), kMin + 1}};
        QCOMPARE(m->path, early);
        QCOMPARE(encodeGameBlob(*m), move);
    }

    // Changed bytes give a refusal or a game that gives exactly those bytes back.
    void changedBytesGiveNothingOrTheirOwnGame() {
        const QByteArray blob = encodeGameBlob(withPath(played(), 125));
        aim_paths::Random r(7);
        int games = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray changed = blob;
            for (int n = 1 + int(r.next() % 3); n > 0; --n) {
                const qsizetype at = 3 + qsizetype(r.next() % quint64(blob.size() - 3));
                changed[at] = char(changed[at] ^ (1 << (r.next() % 8)));
            }
            if (r.next() % 4 == 0) changed.chop(qsizetype(r.next() % 3));
            const auto g = decodeGameBlob(changed);
            if (!g) continue;
            ++games;
            QCOMPARE(encodeGameBlob(*g), changed);
        }
        QVERIFY(games > 0);  // some changes of a point or a time are a game still
    }
};

ZINKAT_TEST(GameBlobTest)
#include "GameBlobTest.moc"
