// The cost on the GUI thread of one capture (a press on a target through the widgets, the logs
// written, the target hidden, the hit sound started on the real SDL player) and of one whole
// evaluation of a full game (288 appearances, 250 captures) with every chart filled, and of a
// played game with the tabs of its analysis filled too. Prints median, 90th percentile and
// maximum in milliseconds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/VirtualScheduler.h"
#include "platform/sound/SdlSoundPlayer.h"
#include "support/PlayedGame.h"
#include "support/ToneWav.h"

namespace {

// A short tone, so the hit sound really starts.
void writeHitSound() {
    QDir().mkpath(QStringLiteral("sound"));
    QFile f(QStringLiteral("sound/hit.wav"));
    if (f.open(QIODevice::WriteOnly)) f.write(toneWav(100));
}

void report(const char* what, std::vector<double> ms, double target) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double p) { return ms[size_t(p * double(ms.size() - 1) + 0.5)]; };
    std::printf(
        "%-44s median %8.4f ms   p90 %8.4f ms   max %8.4f ms   (target < %g ms, %zu runs)\n", what,
        at(0.5), at(0.9), ms.back(), target, ms.size());
}

// A finished full game: 250 captures among 288 appearances over three minutes, 20 misses.
game::GameState fullGame() {
    game::GameState s;
    QRandomGenerator random(7);
    s.CaptureTimeLog[0] = 500'000;
    qint32 t = 500'000;
    for (int i = 1; i <= 249; ++i) {
        t += qint32(random.bounded(1, 16));
        s.CaptureTimeLog[i] = t;
        s.ReactionLog[i] = qint32(random.bounded(3, 45));
    }
    s.CaptureTimeLog.push_back(t + 5);
    s.ReactionLog.push_back(12);
    s.CaptureLogLength = s.CapturedCount = 250;
    s.SpawnCount = 288;
    s.MissCount = 20;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("log"));
    writeHitSound();

    platform::ManualClock clock;
    platform::VirtualScheduler scheduler(&clock);
    platform::SdlSoundPlayer sound;
    platform::ErrorRecorder errors;
    Services services;
    services.clock = &clock;
    services.timers = &scheduler;
    services.sound = &sound;
    services.storeFile = dir.filePath(QStringLiteral("store.json"));
    services.processorMHz = 2400;
    std::printf("sound device: %s, hit sound decoded: %s\n", sound.hasDevice() ? "open" : "none",
                sound.isLoaded(QStringLiteral("sound\\hit.wav")) ? "yes" : "no");

    WindowSet windows(services);
    Form1->FirstActivation = false;
    Form1->show();
    Form1->SoundCaptured->setChecked(true);
    if (!QTest::qWaitForWindowExposed(Form1)) std::printf("main window not exposed\n");

    // Captures: a press on a shown target, as the player makes it. The game restarts before
    // its logs would hold more than a game's worth.
    std::vector<double> capture;
    QElapsedTimer timer;
    int started = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i % 250 == 0) Form1->game().StartGame();
        const int k = 1 + i % 8;
        TargetPicture* target = Form1->Panel[k - 1];
        target->setGeometry(300, 300, 40, 40);
        target->show();
        target->raise();
        clock.advance(37);
        timer.start();
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(20, 20));
        capture.push_back(double(timer.nsecsElapsed()) / 1e6);
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(20, 20));
        if (!target->isHidden()) std::printf("target %d was not captured\n", k);
        if (sound.playing() == QStringLiteral("sound\\hit.wav")) ++started;
    }
    report("capture (press on a target, hit sound)", capture, 0.1);
    std::printf("%-44s %d of %zu\n", "  hit sound playing after the press", started,
                capture.size());

    // Evaluations: every figure, memo and chart of a full game, with the window open. The
    // memos start afresh for each run, as after the first game of a run.
    const game::GameState state = fullGame();
    FStatistic->show();
    std::vector<double> evaluation, painted;
    for (int i = 0; i < 300; ++i) {
        FStatistic->Memo1->setPlainText(QString());
        FStatistic->Memo2->setPlainText(QStringLiteral("Задержка"));
        FStatistic->PageControl1->setCurrentIndex(1 + i % 3);
        QApplication::processEvents();
        timer.start();
        FStatistic->showFigures(evaluation::evaluateFigures(state));
        evaluation.push_back(double(timer.nsecsElapsed()) / 1e6);
        // And what follows in the event loop: the charts' layout and the repaint of the tab.
        QApplication::processEvents();
        painted.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("evaluation of a full game (all charts)", evaluation, 5);
    report("  the same with the repaint of a chart tab", painted, 5);

    // A game played on virtual time, evaluated as at a game's end: its figures, and the
    // analyses of its events (its waves, the spread of its reactions and the map of the field)
    // shown on the tabs "Waves", "Reactions" and "Map"; then the repaint of one of those tabs.
    const PlayedGame played = playGame();
    std::vector<double> analysed;
    std::array<std::vector<double>, 3> analysedPainted;  // by tab
    for (int i = 0; i < 300; ++i) {
        FStatistic->Memo1->setPlainText(QString());
        FStatistic->Memo2->setPlainText(QStringLiteral("Задержка"));
        FStatistic->PageControl1->setCurrentIndex(5 + i % 3);
        QApplication::processEvents();
        timer.start();
        FStatistic->showFigures(evaluation::evaluateFigures(played.state));
        const evaluation::GameAnalysis analysis = evaluation::analyseGame(played.events);
        FStatistic->ShowGameAnalysis(played.events, analysis);
        analysed.push_back(double(timer.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
        analysedPainted[size_t(i % 3)].push_back(double(timer.nsecsElapsed()) / 1e6);
        if (analysis.whole.appearances != 288) std::printf("the played game was not whole\n");
    }
    report("evaluation of a played game, all tabs filled", analysed, 5);
    for (int tab = 0; tab < 3; ++tab) {
        const QString what = QStringLiteral("  the same with the repaint of ") +
                             FStatistic->PageControl1->tabText(5 + tab);
        report(qPrintable(what), analysedPainted[size_t(tab)], 5);
    }
    return 0;
}
