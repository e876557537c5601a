#include <QTest>

#include "GameFixture.h"
#include "support/TestRegistry.h"

using game::AimSample;
using Kind = game::AimSample::Kind;

namespace {

std::vector<AimSample> pathOf(const GameFixture& f) {
    return f.game->events().path;
}

}  // namespace

// The pointer's path over the field while a game runs, on virtual time: moves at most one a
// millisecond, every press and release, times on the game's clock.
class AimPathTest : public QObject {
    Q_OBJECT

private slots:
    // A mouse that reports every half millisecond: the later move of each millisecond stays.
    void aMoveEveryHalfMillisecondKeepsOneAMillisecond() {
        GameFixture f;
        f.scheduler.advance(1234);  // the game's clock starts with the game
        f.game->StartGame();
        std::vector<AimSample> expected;
        for (int ms = 0; ms < 200; ++ms) {
            f.game->aim(Kind::Move, QPoint(10 + ms, 20));
            f.game->aim(Kind::Move, QPoint(10 + ms, 21));
            expected.push_back({Kind::Move, QPoint(10 + ms, 21), ms});
            f.scheduler.advance(1);
        }
        QCOMPARE(pathOf(f), expected);
    }

    // Presses and releases are all kept, in their order; a move of the same millisecond after
    // them takes the place of the move before them.
    void pressesAndReleasesAreAllKept() {
        GameFixture f;
        f.game->StartGame();
        f.scheduler.advance(40);
        f.game->aim(Kind::Move, QPoint(5, 5));
        f.game->aim(Kind::Press, QPoint(5, 5));
        f.game->aim(Kind::Release, QPoint(5, 5));
        f.game->aim(Kind::Press, QPoint(5, 5));  // a fast second press
        f.scheduler.advance(1);
        f.game->aim(Kind::Move, QPoint(6, 5));
        f.game->aim(Kind::Release, QPoint(6, 5));
        f.game->aim(Kind::Move, QPoint(7, 6));
        f.scheduler.advance(2);
        f.game->aim(Kind::Press, QPoint(-3, 600));  // outside the field, in a drag
        f.game->aim(Kind::Release, QPoint(-3, 600));
        const std::vector<AimSample> expected{
            {Kind::Move, QPoint(5, 5), 40},     {Kind::Press, QPoint(5, 5), 40},
            {Kind::Release, QPoint(5, 5), 40},  {Kind::Press, QPoint(5, 5), 40},
            {Kind::Release, QPoint(6, 5), 41},  {Kind::Move, QPoint(7, 6), 41},
            {Kind::Press, QPoint(-3, 600), 43}, {Kind::Release, QPoint(-3, 600), 43}};
        QCOMPARE(pathOf(f), expected);
    }

    // The press of a capture or a miss is on the path at the capture's or miss's point and time.
    void aCaptureOrMissIsItsPress() {
        GameFixture f;
        f.game->StartGame();
        QVERIFY(f.scheduler.runUntil([&] { return f.sprite(1).spriteWidth() >= 20; }, 10'000));
        const QPoint centre(f.sprite(1).spriteLeft() + 10, f.sprite(1).spriteTop() + 10);
        f.game->aim(Kind::Move, centre);
        f.game->aim(Kind::Press, centre);
        const qint32 pressed = pathOf(f).back().timeMs;
        f.clock.advance(1);  // the clock goes on while the press is handled
        f.game->CaptureTarget(1, centre);
        f.game->aim(Kind::Release, centre);
        const game::Capture& c = f.game->events().captures.at(0);
        QCOMPARE(c.at, centre);
        QCOMPARE(c.timeMs, pressed);
        QCOMPARE(f.state().CaptureTimeLog[1], f.game->events().timeUnitsAt(pressed));

        f.scheduler.advance(500);
        f.game->aim(Kind::Press, QPoint(400, 150));
        f.game->recordMiss(QPoint(400, 150));
        const game::Miss& m = f.game->events().misses.at(0);
        QCOMPARE(m.at, QPoint(400, 150));
        QCOMPARE(m.timeMs, pathOf(f).back().timeMs);
        QCOMPARE(pathOf(f).back().kind, Kind::Press);

        // A press elsewhere, or one that a move has followed, is no press of a later miss.
        f.game->aim(Kind::Press, QPoint(1, 1));
        f.clock.advance(3);
        f.game->recordMiss(QPoint(2, 2));
        QCOMPARE(f.game->events().misses.at(1).timeMs, pathOf(f).back().timeMs + 3);
    }

    void nothingIsKeptOutsideAGame() {
        GameFixture f;
        f.game->aim(Kind::Move, QPoint(1, 1));
        f.game->aim(Kind::Press, QPoint(1, 1));
        QVERIFY(pathOf(f).empty());
        f.game->StartGame();
        QVERIFY(pathOf(f).empty());
        f.game->aim(Kind::Move, QPoint(2, 2));
        QVERIFY(f.runToEnd());
        const std::vector<AimSample> kept = pathOf(f);
        QCOMPARE(kept.size(), size_t(1));
        // After the end, while the statistics come up and the start picture is back.
        f.scheduler.advance(10);
        f.game->aim(Kind::Move, QPoint(3, 3));
        f.game->aim(Kind::Press, QPoint(3, 3));
        f.game->recordMiss(QPoint(3, 3));
        f.game->aim(Kind::Release, QPoint(3, 3));
        QCOMPARE(pathOf(f), kept);
    }

    void aNewGameStartsAnEmptyPath() {
        GameFixture f;
        f.game->StartGame();
        f.scheduler.advance(5);
        f.game->aim(Kind::Move, QPoint(2, 2));
        f.game->aim(Kind::Press, QPoint(2, 2));
        QCOMPARE(pathOf(f).size(), size_t(2));
        f.scheduler.advance(5);
        f.game->StartGame();  // started over in the middle of a game
        QVERIFY(pathOf(f).empty());
        f.game->aim(Kind::Release, QPoint(2, 2));
        const std::vector<AimSample> expected{{Kind::Release, QPoint(2, 2), 0}};
        QCOMPARE(pathOf(f), expected);
        QVERIFY(f.runToEnd());
        f.game->StartGame();  // and after the end
        QVERIFY(pathOf(f).empty());
    }
};

ZINKAT_TEST(AimPathTest)
#include "AimPathTest.moc"
