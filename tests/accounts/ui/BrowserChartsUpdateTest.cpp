#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QValueAxis>

#include "BrowserFixture.h"
#include "accounts/RecordLine.h"
#include "accounts/ui/SessionsTab.h"
#include "platform/TextFile.h"
#include "support/TestRegistry.h"

namespace {

// What the charts of a window show as it stands, read without the accessors that bring them up
// to date: every line's points (outlines included) and the range and step of every axis.
struct ShownCharts {
    QList<QList<QPointF>> lines;
    QList<qreal> axes;
    bool operator==(const ShownCharts&) const = default;
};

// The line of that name on the window's charts; none before they are made.
QLineSeries* lineNamed(const TFBrowserAnalize& w, const QString& name) {
    for (int c = 1; c <= accounts::kChartCount; ++c)
        if (auto* view = w.findChild<QChartView*>(QStringLiteral("Chart%1").arg(c)))
            for (QAbstractSeries* series : view->chart()->series())
                if (series->objectName() == name) return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

// All charts, or chart number only.
ShownCharts shownCharts(const TFBrowserAnalize& w, int number = 0) {
    ShownCharts shown;
    for (int c = 1; c <= accounts::kChartCount; ++c) {
        auto* view = w.findChild<QChartView*>(QStringLiteral("Chart%1").arg(c));
        if (!view || (number != 0 && c != number)) continue;
        for (QAbstractSeries* series : view->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series)) shown.lines.append(line->points());
        for (QAbstractAxis* axis : view->chart()->axes())
            if (auto* v = qobject_cast<QValueAxis*>(axis))
                shown.axes << v->min() << v->max() << v->tickInterval();
    }
    return shown;
}

// Every tab once, as a player looks at them all: a tab not chosen waits for the games.
void chooseEveryTab(TFBrowserAnalize& w) {
    for (int i = 0; i < w.PG->count(); ++i) w.PG->setCurrentIndex(i);
}

constexpr int kApsTab = 2;    // "APS Per AllTime"
constexpr int kApsChart = 3;  // the chart on it, of Series1 to Series10

// Every cell of the "Sessions" tab's two tables.
QStringList sessionCells(TFBrowserAnalize& w) {
    QStringList cells;
    for (const QTableWidget* table :
         {w.sessionsTab()->SessionTable, w.sessionsTab()->LastSessionTable})
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return cells;
}

QStringList games(int count, int base) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << WorkingDir::gameLine((base + 7 * i) % 90);
    return lines;
}

// The regions a widget is painted in.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) regions << static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion all() const {
        QRegion r;
        for (const QRegion& one : regions) r += one;
        return r;
    }
    QList<QRegion> regions;
};

// Waits until the widget has not been painted for a while.
void waitForQuiet(PaintedRegions& painted) {
    for (int i = 0; i < 20; ++i) {
        painted.regions.clear();
        QTest::qWait(150);
        if (painted.regions.isEmpty()) return;
    }
    QFAIL("the chart does not stop painting");
}

// The columns of pixels in which two pictures of the same size differ by more than a step or
// two of a colour channel, which the background's gradient may take when drawn in parts.
QList<int> differingColumns(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    QList<int> columns;
    for (int c = 0; c < x.width(); ++c) {
        for (int r = 0; r < x.height(); ++r) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 2) {
                columns << c;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

// The browser's charts and sessions at a game's end: a hidden browser leaves them as they are
// and brings them up to date when it is next shown; a shown one adds the game's points to the
// chart on the screen a moment later. Either way they then show what a browser opened afresh on
// the same account shows.
class BrowserChartsUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void chartsFollowTheGamesWhenShown_data() {
        QTest::addColumn<bool>("shownBefore");  // the browser had been shown before the game
        QTest::addColumn<bool>("shownAtEnd");   // and is shown while the game ends
        QTest::addColumn<bool>("switchToAnn");  // Ann is selected while the browser is hidden
        QTest::addColumn<int>("bobGames");
        QTest::addColumn<int>("played");  // the games that end then
        QTest::newRow("never shown") << false << false << false << 3 << 1;
        QTest::newRow("hidden") << true << false << false << 3 << 1;
        QTest::newRow("shown") << true << true << false << 3 << 1;
        QTest::newRow("account switched while hidden") << true << false << true << 3 << 1;
        QTest::newRow("shown, history grows past one point a game")
            << true << true << false << int(accounts::kPlainGames) << 1;
        QTest::newRow("hidden, history grows past one point a game")
            << true << false << false << int(accounts::kPlainGames) << 1;
        // Drawn in runs of 8 games: the game begins a run, or ends the one it follows; at
        // 5,121 games the runs are 16 games long.
        QTest::newRow("shown, runs, a run begins") << true << true << false << 3000 << 1;
        QTest::newRow("shown, runs, the last run grows") << true << true << false << 3001 << 1;
        QTest::newRow("hidden, runs") << true << false << false << 3001 << 1;
        // Taken when the browser is shown again, in one call a line.
        QTest::newRow("hidden, several games") << true << false << false << 3 << 5;
        QTest::newRow("hidden, runs, several games") << true << false << false << 3001 << 5;
        QTest::newRow("shown, runs grow longer") << true << true << false << 5120 << 1;
    }
    void chartsFollowTheGamesWhenShown() {
        QFETCH(bool, shownBefore);
        QFETCH(bool, shownAtEnd);
        QFETCH(bool, switchToAnn);
        QFETCH(int, bobGames);
        QFETCH(int, played);
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob", "Ann"});
        WorkingDir::saveAccount("Bob", games(bobGames, 10));
        WorkingDir::saveAccount("Ann", games(2, 50));
        f.setCurrent("Bob");
        // The window as the window set makes it: hidden, its account loaded.
        f.window = std::make_unique<TFBrowserAnalize>(f.clock, f.wd.storeFile());
        platform::runHandler([&] { f.window->FormCreate(true); });
        TFBrowserAnalize& w = *f.window;
        QCOMPARE(w.findChild<QChartView*>(QStringLiteral("Chart1")), nullptr);  // not made yet
        if (shownBefore) {
            w.PG->setCurrentIndex(kApsTab);
            w.show();
            const qsizetype points = shownCharts(w, kApsChart).lines.value(0).size();
            if (bobGames <= accounts::kPlainGames)
                QCOMPARE(points, bobGames);
            else
                QVERIFY(points > 0 && points < bobGames);
            if (!shownAtEnd) w.hide();
        }
        if (switchToAnn) f.select("Ann");
        const ShownCharts before = shownCharts(w);
        const QStringList sessionsBefore = sessionCells(w);

        QList<ShownCharts> beforeByChart;
        for (int c = 1; c <= accounts::kChartCount; ++c) beforeByChart << shownCharts(w, c);

        QList<QSignalSpy*> replaced, added;  // of the lines on the screen
        for (int s = 1; s <= 10; ++s) {
            if (QLineSeries* line = lineNamed(w, QStringLiteral("Series%1").arg(s))) {
                replaced << new QSignalSpy(line, &QXYSeries::pointsReplaced);
                added << new QSignalSpy(line, &QXYSeries::pointAdded);
            }
        }
        // Each line is laid out again by Qt Charts for every call that changes it.
        const auto changedOnce = [&] {
            for (qsizetype s = 0; s < replaced.size(); ++s)
                if (replaced[s]->size() + added[s]->size() > 1) return false;
            return true;
        };
        for (int i = 0; i < played; ++i)
            f.playGame(200);  // higher than any game before: the value axes grow
        QCOMPARE(f.errors.messages(), QStringList());
        if (shownAtEnd) {
            QTRY_VERIFY(shownCharts(w, kApsChart) != beforeByChart[kApsChart - 1]);
            // A game's points are added to the lines; a history drawn in runs has its last run
            // drawn anew.
            const bool runs = bobGames + 1 > accounts::kPlainGames;
            QCOMPARE(replaced.size(), 10);
            for (QSignalSpy* spy : replaced) QCOMPARE(spy->isEmpty(), !runs);
            QVERIFY(changedOnce());
            // The charts of the other tabs wait until theirs is chosen.
            for (int c = 1; c <= accounts::kChartCount; ++c)
                if (c != kApsChart) QCOMPARE(shownCharts(w, c), beforeByChart[c - 1]);
            // The "Sessions" tab, not on the screen, waits until its tab is chosen.
            QCOMPARE(sessionCells(w), sessionsBefore);
            w.PG->setCurrentWidget(w.sessionsTab());
            QVERIFY(sessionCells(w) != sessionsBefore);
        } else {
            QCOMPARE(shownCharts(w), before);  // left as they were while hidden
            QCOMPARE(sessionCells(w), sessionsBefore);
            w.show();
            QVERIFY(changedOnce());
            QCOMPARE(sessionCells(w), sessionsBefore);
            w.PG->setCurrentWidget(w.sessionsTab());
        }
        qDeleteAll(replaced);
        qDeleteAll(added);

        TFBrowserAnalize fresh(f.clock, f.wd.storeFile());
        platform::runHandler([&] { fresh.FormCreate(true); });
        fresh.show();
        chooseEveryTab(fresh);
        chooseEveryTab(w);
        QCOMPARE(fresh.EditCurName->text(),
                 switchToAnn ? QStringLiteral("Ann") : QStringLiteral("Bob"));
        const ShownCharts expected = shownCharts(fresh);
        QCOMPARE(expected.lines.size(), accounts::kSeriesCount + 3);  // three lines outlined
        QCOMPARE(expected.axes.size(), 3 * 2 * accounts::kChartCount);
        // The new game, field 8 on Series1.
        QCOMPARE(shownCharts(fresh, kApsChart).lines.first().last().y(), qreal(200 + 8));
        const ShownCharts shown = shownCharts(w);
        QCOMPARE(shown.axes, expected.axes);
        QCOMPARE(shown.lines, expected.lines);
        QCOMPARE(sessionCells(w), sessionCells(fresh));
        platform::runHandler([&] { fresh.FormDestroy(); });
    }

    // The chart on the screen takes a game's end without drawing itself whole: only the strip
    // of its plot where its lines change is drawn again, unless its ranges change. Either way it
    // then looks as the chart drawn whole, but for the pixels of the strip's left edge, where
    // lines are cut, which may be a little off.
    void chartOnScreenDrawsOnlyWhatChanged_data() {
        QTest::addColumn<int>("bobGames");
        QTest::addColumn<int>("base");  // the game's fields from this on
        QTest::addColumn<bool>("whole");
        // 1,000 and 3,003 games reach the same ticks of the game axis as one game fewer.
        QTest::newRow("a point a game") << 1000 << 40 << false;
        QTest::newRow("runs") << 3002 << 40 << false;
        QTest::newRow("the games' range grows") << 1001 << 40 << true;
        QTest::newRow("the values' range grows") << 1000 << 300 << true;
    }
    void chartOnScreenDrawsOnlyWhatChanged() {
        QFETCH(int, bobGames);
        QFETCH(int, base);
        QFETCH(bool, whole);
        BrowserFixture f;
        platform::writeLines("profile.ini", {"Bob"});
        WorkingDir::saveAccount("Bob", games(bobGames, 10));
        f.setCurrent("Bob");
        f.create();
        TFBrowserAnalize& w = *f.window;
        w.PG->setCurrentIndex(kApsTab);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QChartView* view = w.Chart(kApsChart);
        PaintedRegions painted(view->viewport());
        waitForQuiet(painted);
        QLineSeries* line = lineNamed(w, QStringLiteral("Series1"));
        const QList<QPointF> before = line->points();

        f.playGame(base);
        QTRY_VERIFY(line->points() != before);
        QTRY_VERIFY(!painted.regions.isEmpty());
        QTest::qWait(150);  // anything else it draws
        const QRect drawn = painted.all().boundingRect();
        const QRect plot = view->chart()->plotArea().toAlignedRect();
        if (whole)
            QVERIFY(drawn.contains(plot));
        else
            QVERIFY2(drawn.width() < plot.width() / 8, qPrintable(QString::number(drawn.width())));

        const QImage screen = w.screen()->grabWindow(w.winId()).toImage().copy(
            QRect(view->mapTo(&w, QPoint(0, 0)), view->size()));
        const QList<int> off = differingColumns(screen, view->grab().toImage());
        if (whole)
            QCOMPARE(off, QList<int>());
        else
            QVERIFY2(off.isEmpty() || off == QList<int>{drawn.left()},
                     qPrintable(QStringLiteral("strip from %1, %2 columns off from %3")
                                    .arg(drawn.left())
                                    .arg(off.size())
                                    .arg(off.value(0))));
    }
};

ZINKAT_TEST(BrowserChartsUpdateTest)
#include "BrowserChartsUpdateTest.moc"
