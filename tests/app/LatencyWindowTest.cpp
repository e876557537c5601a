/*
 * Checks the latency test from its window to the command line without measuring anything real. On
 * the offscreen platform the window must refuse a run, so the other window tests build one around
 * a FakeProbe whose answers are scripted and whose figures can be worked out beforehand. A run
 * goes from a plan through startRun to the runEnded signal; after that the labels, the table, the
 * list and the fixture's store file are read. The language is shared by the whole program and is
 * put back after each test.
 */
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "AppFixture.h"
#include "app/Language.h"
#include "app/LatencyTest.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "latency/Result.h"
#include "platform/ui/FigureTable.h"
#include "support/FakeProbe.h"
#include "support/TestRegistry.h"
#include "support/VisibleTexts.h"

using latency::Failure;
using latency::Outcome;
using latency::Subject;

// QTest columns and QFETCH carry values as meta types, so Language is declared one. The macro
// specializes a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Language)

namespace {

// Zinkat's field takes 1.1 ms and the bare widget 1.0 ms, but one pair of trials in ten is slow.
Outcome scripted(Subject s, int index) {
    Outcome o;
    o.pollMs = 0.1;
    // index / 2 is the pair, and pair 9 of each ten is slow: index 17 gives 8 and a plain time, 18
    // and 19 give 9 and 4 ms more, 20 gives 10 % 10 = 0 and is plain again.
    o.ms = (s == Subject::Zinkat ? 1.1 : 1.0) + (index / 2 % 10 == 9 ? 4.0 : 0.0);
    return o;
}

// Gives null when Form1 has no such child yet, so the result is checked before use.
LatencyTestWindow* openedWindow() {
    return Form1->findChild<LatencyTestWindow*>(QStringLiteral("FLatencyTest"));
}

bool isRussian(const QString& s) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return s.contains(cyrillic);
}

// The window's own texts: the main menu's commands it also takes are the main window's.
QList<VisibleText> ownTexts(QWidget* window) {
    QList<VisibleText> texts = visibleTexts(window);
    texts.removeIf(
        [](const VisibleText& t) { return !t.where.contains(QLatin1String("FLatencyTest")); });
    return texts;
}

// Runs a window on a fake probe to its end.
void runToEnd(LatencyTestWindow& window, const latency::Plan& plan) {
    // The spy is attached before the start so that the end cannot be missed. A failed QVERIFY
    // leaves just this helper, not the calling test, which therefore checks lastResult() before
    // using it.
    QSignalSpy ended(&window, &LatencyTestWindow::runEnded);
    window.startRun(plan);
    QVERIFY(ended.wait(5000));
}

}  // namespace

class LatencyWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, failed ones too. Tests that
    // expect Russian texts without choosing a language depend on it.
    void cleanup() { applyLanguage(Language::Russian); }

    // The last item of "?" opens the window; without X11 (here: offscreen) it says so in one
    // line and offers no run, in either language.
    void menuOpensItWithoutARunOffX11() {
        AppFixture f;
        f.createShown();
        QCOMPARE(Form1->Mhelp->actions().last(), Form1->NLatency);
        QCOMPARE(Form1->NLatency->text(), QStringLiteral("Тест задержки..."));
        Form1->NLatency->trigger();
        LatencyTestWindow* window = openedWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->LUnavailable->isVisible());
        QVERIFY(window->LUnavailable->text().contains(QLatin1String("X11")));
        QVERIFY(window->LUnavailable->text().contains(QLatin1String("offscreen")));
        QVERIFY(!window->LUnavailable->text().contains(u'\n'));
        for (QWidget* offered :
             {static_cast<QWidget*>(window->BStart), static_cast<QWidget*>(window->BCancel),
              static_cast<QWidget*>(window->Progress)})
            QVERIFY(!offered->isVisible());
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("FieldSquare"))->isVisible());
        // A run asked for directly, past the hidden button, must be refused as well.
        window->startRun(quickPlan(0, 1));
        QVERIFY(!window->running());

        // Given again, the command shows the same window.
        window->close();
        Form1->NLatency->trigger();
        QCOMPARE(openedWindow(), window);
        QVERIFY(window->isVisible());

        Form1->LanguageEnglish->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Form1->NLatency->text(), QStringLiteral("Latency test..."));
        QVERIFY2(!isRussian(window->LUnavailable->text()),
                 qPrintable(window->LUnavailable->text()));
        QVERIFY(window->LUnavailable->text().contains(QLatin1String("offscreen")));
        for (const VisibleText& t : ownTexts(window))
            QVERIFY2(!isRussian(t.text), qPrintable(t.where + u' ' + t.text));
        // Esc closes it as Close does.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // A finished run is shown as the table, the sentence of what it means and what it leaves
    // out, and kept as the newest result, in the language of the moment.
    void showsAndKeepsAResult_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }
    void showsAndKeepsAResult() {
        QFETCH(Language, language);
        applyLanguage(language);
        AppFixture f;
        auto probe = std::make_unique<FakeProbe>();
        probe->answer = scripted;
        // The window takes ownership of the probe, and with one given it counts the test as
        // available although the platform is offscreen.
        LatencyTestWindow window(f.services, nullptr, std::move(probe));
        QVERIFY(window.unavailableText().isEmpty());
        QCOMPARE(window.LBResults->count(), 1);  // "none yet"
        // Any ten pairs in a row hold one slow pair, so 10 of each subject's 100 trials are slow
        // wherever the counting begins. That is too few to move the median and enough to reach
        // p95: 1.1 + 4.0 = 5.10 against 5.00, a ratio of 1.02.
        runToEnd(window, quickPlan(3, 100));
        QVERIFY(window.lastResult());
        const latency::Result& r = *window.lastResult();
        QCOMPARE(r.trials, 100);
        QCOMPARE(r.when, f.clock.localNow());
        // p50 of each subject is its plain time; p95 and p99 and max are the slow trials'.
        const QStringList expected[] = {
            {"p50", "1.10", "1.00", "1.10×"},
            {"p95", "5.10", "5.00", "1.02×"},
            {"p99", "5.10", "5.00", "1.02×"},
            {language == Language::English ? "max" : "макс.", "5.10", "5.00", "1.02×"},
        };
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                QCOMPARE(platform::figureAt(window.TResult, row, column), expected[row][column]);
        const QString meaning = window.LMeaning->text();
        // The label must agree with latencyMeaning; the literals below then pin the wording
        // itself, which this comparison alone could not do.
        QCOMPARE(meaning, latencyMeaning(r));
        if (language == Language::English) {
            // The refresh period is not scripted, so the expected ending follows the result: a
            // period not above 0 counts as unknown.
            const QString refresh = r.refreshMs > 0
                                        ? QStringLiteral(
                                              "your display shows it within its next refresh, "
                                              "every %1 ms.")
                                              .arg(QString::number(r.refreshMs, 'f', 1))
                                        : QStringLiteral(
                                              "when your display shows it depends on its "
                                              "refresh, whose period is not known here.");
            QCOMPARE(meaning, QStringLiteral("A click changes Zinkat's field 1.1 ms after it "
                                             "reaches the X server; a bare widget takes 1.0 ms; ") +
                                  refresh);
            QVERIFY(window.LNotIncluded->text().contains(
                QLatin1String("the mouse, USB polling and the display's own delay")));
            for (const VisibleText& t : ownTexts(&window))
                QVERIFY2(!isRussian(t.text), qPrintable(t.where + u' ' + t.text));
        } else {
            QVERIFY(meaning.startsWith(QStringLiteral("Щелчок меняет поле Zinkat через 1.1 мс")));
        }
        const latency::Histogram& h = window.shownHistogram();
        // The bins add up to 100, so the slow trials are counted along with the fast ones.
        QCOMPARE(std::accumulate(h.first.begin(), h.first.end(), 0), 100);

        const std::vector<latency::Result> kept = latency::keptResults(f.storeFile());
        QCOMPARE(int(kept.size()), 1);
        // QCOMPARE allows doubles a small tolerance, so the rounding in 1.1 + 4.0 does not matter.
        QCOMPARE(kept.front().zinkat.p99, 5.1);
        // Still one line: the kept result has taken the place of "none yet".
        QCOMPARE(window.LBResults->count(), 1);
        QVERIFY(window.LBResults->item(0)->text().contains(QLatin1String("1.10 / 1.00")));
        QVERIFY(window.LBResults->item(0)->text().contains(QLatin1String("5.10 / 5.00")));

        // The language changed afterwards: the result is told in the new one.
        applyLanguage(language == Language::English ? Language::Russian : Language::English);
        QCoreApplication::processEvents();
        QCOMPARE(window.LMeaning->text(), latencyMeaning(r));
        // Here language is the one the run was made in, so a run made in English must now be told
        // in Russian.
        QCOMPARE(isRussian(window.LMeaning->text()), language == Language::English);
    }

    void listsTheTenKeptNewestFirst() {
        AppFixture f;
        latency::Result r;
        r.trials = 300;
        // Twelve results, each with its minute as p50. Ten are kept, so minutes 0 and 1 drop out
        // and the list runs from 11 down to 2.
        for (int minute = 0; minute < 12; ++minute) {
            r.when = QDateTime(QDate(2026, 3, 1), QTime(9, minute));
            r.zinkat.p50 = minute;
            latency::keepResult(f.storeFile(), r);
        }
        LatencyTestWindow window(f.services, nullptr, std::make_unique<FakeProbe>());
        QCOMPARE(window.LBResults->count(), 10);
        QVERIFY(window.LBResults->item(0)->text().contains(QLatin1String("p50 11.00 /")));
        QVERIFY(window.LBResults->item(9)->text().contains(QLatin1String("p50 2.00 /")));
    }

    // A run that stops says why, keeps nothing and can be started again.
    void aStoppedRunSaysWhy_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("covered") << false;
        QTest::newRow("cancelled") << true;
    }
    void aStoppedRunSaysWhy() {
        QFETCH(bool, cancel);
        AppFixture f;
        auto owned = std::make_unique<FakeProbe>();
        // Ownership moves to the window below, so this plain pointer is good only while the window
        // lives.
        FakeProbe* probe = owned.get();
        probe->answer = [](Subject, int index) {
            Outcome o;
            o.ms = 1;
            // Index 7 is the eighth press, hence the 8 presses expected below: the failure ends
            // the run without trying the rest.
            if (index == 7) o.failure = Failure::Covered;
            return o;
        };
        LatencyTestWindow window(f.services, nullptr, std::move(owned));
        window.show();
        QSignalSpy ended(&window, &LatencyTestWindow::runEnded);
        latency::Plan plan = quickPlan(2, 10);
        // Equal bounds fix the pause. It leaves time to cancel after the third press, before index
        // 7 would end the run as covered.
        plan.minPauseMs = plan.maxPauseMs = 20;
        window.startRun(plan);
        QVERIFY(window.running());
        QVERIFY(!window.BStart->isEnabled());
        if (cancel) {
            QTRY_VERIFY(probe->pressed.size() >= 3);
            QTest::mouseClick(window.BCancel, Qt::LeftButton);
            // There is no wait here: the run must have ended, once, by the time mouseClick
            // returns.
            QCOMPARE(ended.count(), 1);
            QCOMPARE(probe->ends, 1);
            QCOMPARE(window.LStatus->text(),
                     QStringLiteral("Замер отменён; указатель мыши на прежнем месте."));
        } else {
            QVERIFY(ended.wait(5000));
            QCOMPARE(window.LStatus->text(), latencyFailureText(Failure::Covered));
            QCOMPARE(int(probe->pressed.size()), 8);
        }
        QVERIFY(!window.running());
        QVERIFY(!window.lastResult());
        QVERIFY(latency::keptResults(f.storeFile()).empty());
        QVERIFY(window.BStart->isEnabled());
        QVERIFY(!window.BCancel->isEnabled());
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Code 2 stands both for a test that cannot run here and for arguments that make no sense.
        QTest::newRow("no X11 here") << QStringList{"--latency-test"} << 2;
        QTest::newRow("json, no X11 here") << QStringList{"--latency-test", "--json"} << 2;
        QTest::newRow("trials without the test") << QStringList{"--trials", "5"} << 2;
        QTest::newRow("json without the test") << QStringList{"--json"} << 2;
        QTest::newRow("no trials") << QStringList{"--latency-test", "--trials", "0"} << 2;
        QTest::newRow("trials not a number")
            << QStringList{"--latency-test", "--trials", "many"} << 2;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir home;
        // The data folder is pointed at an empty temporary one, so anything written there would
        // show in the listing below.
        qputenv("ZINKAT_DATA", home.path().toLocal8Bit());
        QCOMPARE(runProgram(QStringList{"zinkat"} + arguments), exitCode);
        qunsetenv("ZINKAT_DATA");
        // It ends before any data folder is made.
        QVERIFY(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

ZINKAT_TEST(LatencyWindowTest)
#include "LatencyWindowTest.moc"
