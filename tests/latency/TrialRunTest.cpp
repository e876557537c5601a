/*
 * Runs TrialRun against a FakeProbe and checks the order of trials, the samples kept, the signals
 * and how a run ends. The probe's answer function decides each outcome from the subject and the
 * index of the trial, and its counters record what the run asked of it. Trials go on through the
 * event loop, so the tests wait on signals or conditions after start().
 */
#include <QSignalSpy>
#include <QTest>

#include "latency/TrialRun.h"
#include "support/FakeProbe.h"
#include "support/TestRegistry.h"

using latency::Failure;
using latency::Outcome;
using latency::Subject;
using latency::TrialRun;

namespace {

// Every measured trial reports the same pollMs, so run.pollMs() has one right value, 0.1.
Outcome measured(double ms) {
    Outcome o;
    o.ms = ms;
    o.pollMs = 0.1;
    return o;
}

// The time stays at its default, since a failed trial has none to report.
Outcome failed(Failure why) {
    Outcome o;
    o.failure = why;
    return o;
}

}  // namespace

class TrialRunTest : public QObject {
    Q_OBJECT

private slots:
    void alternatesAndDropsTheWarmUp() {
        FakeProbe probe;
        // Warm-up trials are slow (a cold cache, a first paint): none of them may count.
        probe.answer = [](Subject s, int index) {
            // Three warm-up trials for each of two subjects take indexes 0 to 5.
            if (index < 6) return measured(50.0);
            // Zinkat has the even indexes and Widget the odd ones. Adding 100 to one side makes a
            // sample credited to the wrong subject stand out: index 6 gives 106, index 7 gives 7.
            return measured(s == Subject::Zinkat ? 100.0 + index : index);
        };
        std::vector<Subject> rearmed;
        TrialRun run(probe, quickPlan(3, 4), [&](Subject s) { rearmed.push_back(s); });
        // Both spies must be there before start(), or the first progress report, 0 of 14, could be
        // missed.
        QSignalSpy finished(&run, &TrialRun::finished);
        QSignalSpy progressed(&run, &TrialRun::progressed);
        run.start();
        QVERIFY(run.running());
        QVERIFY(finished.wait(2000));
        QVERIFY(!run.running());

        // Two subjects times 3 warm-up and 4 counted trials.
        QCOMPARE(run.total(), 14);
        QCOMPARE(int(probe.pressed.size()), 14);
        for (int i = 0; i < 14; ++i)
            QCOMPARE(probe.pressed[std::size_t(i)], i % 2 == 0 ? Subject::Zinkat : Subject::Widget);
        QCOMPARE(rearmed, probe.pressed);  // each put back after its own trial
        QCOMPARE(run.samples(Subject::Zinkat), (std::vector<double>{106, 108, 110, 112}));
        QCOMPARE(run.samples(Subject::Widget), (std::vector<double>{7, 9, 11, 13}));
        QCOMPARE(run.pollMs(), 0.1);
        QCOMPARE(probe.begins, 1);
        QCOMPARE(probe.ends, 1);  // the pointer is put back once, at the end
        QCOMPARE(progressed.first(), (QList<QVariant>{0, 14}));
        QCOMPARE(progressed.last(), (QList<QVariant>{14, 14}));
    }

    void aFailureStopsTheRun() {
        FakeProbe probe;
        probe.answer = [](Subject, int index) {
            // Index 5 is the sixth press, so six presses are expected below out of the 22 planned.
            return index == 5 ? failed(Failure::Covered) : measured(1.0);
        };
        TrialRun run(probe, quickPlan(1, 10), {});
        QSignalSpy failedSpy(&run, &TrialRun::failed);
        QSignalSpy finished(&run, &TrialRun::finished);
        run.start();
        QVERIFY(failedSpy.wait(2000));
        QCOMPARE(failedSpy.first().first().value<Failure>(), Failure::Covered);
        // Gives a trial that was wrongly still due the time to show itself.
        QTest::qWait(20);
        QCOMPARE(int(probe.pressed.size()), 6);  // nothing is pressed after the failure
        QCOMPARE(finished.count(), 0);
        QVERIFY(!run.running());
        QCOMPARE(probe.ends, 1);
    }

    void cancelStopsAtOnce_data() {
        QTest::addColumn<bool>("duringTrial");
        QTest::newRow("while a trial waits") << true;
        QTest::newRow("in the pause between trials") << false;
    }
    void cancelStopsAtOnce() {
        QFETCH(bool, duringTrial);
        FakeProbe probe;
        latency::Plan plan = quickPlan(2, 50);
        // A fixed pause of 50 ms is long enough to catch the run between two trials, and the 150
        // ms wait after the cancel spans three of them.
        plan.minPauseMs = plan.maxPauseMs = 50;
        TrialRun run(probe, plan, {});
        QSignalSpy cancelled(&run, &TrialRun::cancelled);
        QSignalSpy finished(&run, &TrialRun::finished);
        run.start();
        QTRY_COMPARE_WITH_TIMEOUT(probe.pressed.size(), std::size_t(3), 2000);
        // The third press has been seen; done() reaches 3 when that trial has also ended, which
        // puts the cancel in the pause after it.
        if (!duringTrial) QTRY_COMPARE_WITH_TIMEOUT(run.done(), 3, 2000);
        run.cancel();
        QVERIFY(!run.running());
        QCOMPARE(cancelled.count(), 1);
        // The probe is told of the cancel in both rows, even when no trial is waiting.
        QCOMPARE(probe.cancels, 1);
        QCOMPARE(probe.ends, 1);  // the pointer is back when cancel returns
        const std::size_t pressed = probe.pressed.size();
        QTest::qWait(150);
        QCOMPARE(probe.pressed.size(), pressed);
        QCOMPARE(finished.count(), 0);
        run.cancel();  // a second cancel changes nothing
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(probe.ends, 1);
    }

    void startsAfreshAfterACancel() {
        FakeProbe probe;
        // Without warm-up every trial counts, so exactly three samples each show that the
        // cancelled run left none behind.
        TrialRun run(probe, quickPlan(0, 3), {});
        QSignalSpy finished(&run, &TrialRun::finished);
        run.start();
        // No events are handled between these calls, so the cancel meets a run that has only just
        // begun.
        run.cancel();
        run.start();
        QVERIFY(finished.wait(2000));
        QCOMPARE(run.samples(Subject::Zinkat).size(), std::size_t(3));
        QCOMPARE(run.samples(Subject::Widget).size(), std::size_t(3));
        QCOMPARE(probe.begins, 2);
        // One end belongs to the cancel and one to the finished run, matching the two begins.
        QCOMPARE(probe.ends, 2);
    }
};

ZINKAT_TEST(TrialRunTest)
#include "TrialRunTest.moc"
