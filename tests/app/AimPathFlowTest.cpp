#include <QTest>

#include "AppFixture.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "support/TestRegistry.h"

using game::AimSample;
using Kind = game::AimSample::Kind;

// The pointer over the field during a game goes to the game's aim path, at the field's points:
// over the bare field and over the targets on it, and each press and release of the left button.
class AimPathFlowTest : public QObject {
    Q_OBJECT

private slots:
    void theFieldReportsMovesPressesAndReleases() {
        AppFixture f;
        f.createShown();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QWidget* field = Form1->field();
        QTest::mouseMove(field, QPoint(500, 300));  // before the game: not kept
        AppFixture::press(Form1->Bstart);           // its release is the game's first sample
        const QPoint start = Form1->Bstart->geometry().center();
        f.scheduler.advance(3);
        QTest::mouseMove(field, QPoint(300, 400));
        QVERIFY(f.scheduler.runUntil(
            [] { return Form1->Panel[0]->isVisible() && Form1->Panel[0]->width() >= 12; }, 10'000));
        TargetPicture* target = Form1->Panel[0];
        QTest::mouseMove(target, QPoint(3, 4));
        const QPoint overTarget = target->mapToParent(QPoint(3, 4));
        f.scheduler.advance(2);
        AppFixture::pressField(QPoint(400, 150));  // a miss
        f.scheduler.advance(1);
        const QPoint captured = target->geometry().center();
        AppFixture::pressTarget(1);  // a capture
        f.scheduler.advance(1);
        QTest::mouseMove(Form1->Label2, QPoint(2, 2));  // over the score
        const QPoint overScore = Form1->Label2->mapToParent(QPoint(2, 2));

        const game::GameEvents& e = Form1->game().events();
        std::vector<std::pair<Kind, QPoint>> samples;
        for (const AimSample& s : e.path) samples.emplace_back(s.kind, s.at);
        const std::vector<std::pair<Kind, QPoint>> expected{{Kind::Release, start},
                                                            {Kind::Move, QPoint(300, 400)},
                                                            {Kind::Move, overTarget},
                                                            {Kind::Press, QPoint(400, 150)},
                                                            {Kind::Release, QPoint(400, 150)},
                                                            {Kind::Press, captured},
                                                            {Kind::Release, captured},
                                                            {Kind::Move, overScore}};
        QCOMPARE(samples, expected);
        QCOMPARE(e.path[0].timeMs, 0);
        QCOMPARE(e.path[1].timeMs, 3);
        for (size_t i = 1; i < e.path.size(); ++i)
            QVERIFY(e.path[i].timeMs >= e.path[i - 1].timeMs);

        // The miss and the capture are their presses, at the same point and millisecond.
        QCOMPARE(e.misses.size(), size_t(1));
        QCOMPARE(e.misses[0].at, e.path[3].at);
        QCOMPARE(e.misses[0].timeMs, e.path[3].timeMs);
        QCOMPARE(e.captures.size(), size_t(1));
        QCOMPARE(e.captures[0].target, 1);
        QCOMPARE(e.captures[0].at, e.path[5].at);
        QCOMPARE(e.captures[0].timeMs, e.path[5].timeMs);
        QVERIFY(f.errors.messages().isEmpty());
    }

    // A right press is no click; a double-click's second press is a press like any other.
    void onlyTheLeftButtonCounts() {
        AppFixture f;
        f.createShown();
        AppFixture::press(Form1->Bstart);
        QWidget* field = Form1->field();
        QTest::mousePress(field, Qt::RightButton, {}, QPoint(400, 150));
        QTest::mouseRelease(field, Qt::RightButton, {}, QPoint(400, 150));
        // a double click as it comes: press, release, double-click, release
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(410, 160));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(410, 160));
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(410, 160));
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(410, 160));
        std::vector<Kind> kinds;
        for (const AimSample& s : Form1->game().events().path) kinds.push_back(s.kind);
        const std::vector<Kind> expected{Kind::Release, Kind::Press, Kind::Release, Kind::Press,
                                         Kind::Release};
        QCOMPARE(kinds, expected);
        QCOMPARE(Form1->game().events().misses.size(), size_t(2));
    }
};

ZINKAT_TEST(AimPathFlowTest)
#include "AimPathFlowTest.moc"
