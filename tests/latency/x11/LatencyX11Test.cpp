#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/LatencyTest.h"
#include "latency/Result.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/ui/FigureTable.h"
#include "support/TestRegistry.h"

using latency::Result;
using latency::Summary;

namespace {

// Trials enough for steady medians, with short pauses so a run takes seconds.
latency::Plan plan(int trials) {
    latency::Plan p;
    p.trials = trials;
    p.minPauseMs = 10;
    p.maxPauseMs = 40;
    return p;
}

// Another program's window: counts the presses that reach it.
class CoverWindow : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

const QPoint kPointer(7, 9);

}  // namespace

// The measurement for real, on the X server the test program started: XTest presses and the
// screen read back.
class LatencyX11Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    platform::ManualClock clock_;
    Services services_;
    std::unique_ptr<LatencyTestWindow> window_;
    std::unique_ptr<platform::ErrorRecorder> errors_;

    // Runs the plan to its end; false when it did not end in time.
    bool run(const latency::Plan& p) {
        QSignalSpy ended(window_.get(), &LatencyTestWindow::runEnded);
        window_->startRun(p);
        return ended.wait(120'000);
    }

private slots:
    void init() {
        errors_ = std::make_unique<platform::ErrorRecorder>();
        services_.clock = &clock_;
        dir_ = std::make_unique<QTemporaryDir>();
        services_.storeFile = dir_->filePath("registry.json");
        window_ = std::make_unique<LatencyTestWindow>(services_);
        window_->move(100, 80);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCursor::setPos(kPointer);
        QTRY_COMPARE(QCursor::pos(), kPointer);
    }
    void cleanup() {
        window_.reset();
        QVERIFY2(errors_->messages().isEmpty(), qPrintable(errors_->messages().join('\n')));
        errors_.reset();
    }

    void measuresAndPutsThePointerBack() {
        QVERIFY2(window_->unavailableText().isEmpty(), qPrintable(window_->unavailableText()));
        QVERIFY(run(plan(50)));
        QVERIFY2(window_->lastResult(), qPrintable(window_->LStatus->text()));
        const Result& r = *window_->lastResult();
        QCOMPARE(r.trials, 50);
        for (const Summary& s : {r.zinkat, r.widget}) {
            QCOMPARE(s.count, 50);
            QVERIFY2(s.p50 > 0 && s.max < 50, qPrintable(latency::toJsonLine(r)));
            QVERIFY(s.p50 <= s.p95 && s.p95 <= s.p99 && s.p99 <= s.max);
        }
        QVERIFY(r.pollMs > 0);
        QCOMPARE(QCursor::pos(), kPointer);
        // Shown, and kept as the newest result.
        QCOMPARE(platform::figureAt(window_->TResult, 0, 1), QString::number(r.zinkat.p50, 'f', 2));
        QCOMPARE(platform::figureAt(window_->TResult, 2, 2), QString::number(r.widget.p99, 'f', 2));
        QCOMPARE(latency::keptResults(services_.storeFile).size(), std::size_t(1));
        QCOMPARE(window_->LBResults->count(), 1);
    }

    void cancelStopsAtOnce() {
        window_->startRun(plan(300));
        QTRY_VERIFY_WITH_TIMEOUT(window_->Progress->value() >= 10, 30'000);
        QTest::mouseClick(window_->BCancel, Qt::LeftButton);
        // Stopped with the click, the pointer already back.
        QVERIFY(!window_->running());
        QCOMPARE(QCursor::pos(), kPointer);
        const int done = window_->Progress->value();
        QTest::qWait(300);
        QCOMPARE(window_->Progress->value(), done);
        QVERIFY(!window_->lastResult());
        QVERIFY(latency::keptResults(services_.storeFile).empty());
        QVERIFY(window_->BStart->isEnabled());
    }

    // A paint made slower on purpose is measured as exactly that much slower, against the bare
    // widget of the same run; without it the two agree.
    void injectedPaintDelay_data() {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("none") << 0;
        QTest::newRow("5 ms") << 5;
    }
    void injectedPaintDelay() {
        QFETCH(int, delayMs);
        window_->setFieldPaintDelay(std::chrono::milliseconds(delayMs));
        QVERIFY(run(plan(50)));
        QVERIFY2(window_->lastResult(), qPrintable(window_->LStatus->text()));
        const Result& r = *window_->lastResult();
        const double added = r.zinkat.p50 - r.widget.p50;
        QVERIFY2(qAbs(added - delayMs) < 1.0, qPrintable(latency::toJsonLine(r)));
    }

    // A window of another program put over a square during a run is never pressed: the run
    // stops and says why.
    void aCoveredWindowIsNotPressed() {
        CoverWindow cover;
        cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        const auto* field = window_->findChild<QWidget*>("FieldSquare");
        QVERIFY(field);
        cover.setGeometry(
            QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).adjusted(-8, -8, 8, 8));
        QSignalSpy ended(window_.get(), &LatencyTestWindow::runEnded);
        window_->startRun(plan(300));
        QTRY_VERIFY_WITH_TIMEOUT(window_->Progress->value() >= 4, 30'000);
        cover.show();
        QVERIFY(ended.wait(30'000));
        QVERIFY(!window_->lastResult());
        QCOMPARE(window_->LStatus->text(), latencyFailureText(latency::Failure::Covered));
        QCOMPARE(cover.presses, 0);
        QCOMPARE(QCursor::pos(), kPointer);
    }
};

ZINKAT_TEST(LatencyX11Test)
#include "LatencyX11Test.moc"
