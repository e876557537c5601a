#pragma once

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "app/Services.h"
#include "latency/Result.h"
#include "latency/TrialRun.h"
#include "latency/x11/XTestProbe.h"
#include "platform/ui/Form.h"

class FieldSubject;
class BareSubject;
class LatencyHistogram;

// "Тест задержки": how long a click takes to change Zinkat's field on this display, against a
// bare Qt widget in the same window and the same run. A finished run is kept in the services'
// settings store, unless they name none. On X11 it presses the two squares itself
// (latency::XTestProbe); elsewhere it says in one line that it needs X11 and offers no run.
class LatencyTestWindow : public platform::Form {
    Q_OBJECT
public:
    // With a probe of its own (a test's fake), the window measures with it wherever it runs.
    explicit LatencyTestWindow(const Services& services, QWidget* parent = nullptr,
                               std::unique_ptr<latency::Probe> probe = nullptr);
    ~LatencyTestWindow() override;

    // Why this display cannot be measured, in one line; empty when it can.
    QString unavailableText() const;
    // Starts a run of the plan (the start button's plan is the standard one); says so in the
    // window and does nothing when there can be none.
    void startRun(const latency::Plan& plan);
    void cancelRun();
    bool running() const { return run_ && run_->running(); }
    // The result of the last run that finished.
    const std::optional<latency::Result>& lastResult() const { return result_; }
    // The spread of the last result as the histogram shows it.
    const latency::Histogram& shownHistogram() const;

    // For tests: every paint of Zinkat's field waits this long first, as a slow paint would.
    void setFieldPaintDelay(std::chrono::microseconds delay);

    // Controls.
    QLabel* LIntro;
    QLabel* LUnavailable;
    FieldSubject* FieldSquare;
    BareSubject* WidgetSquare;
    QLabel* LFieldSquare;
    QLabel* LWidgetSquare;
    QProgressBar* Progress;
    QLabel* LStatus;
    QPushButton* BStart;
    QPushButton* BCancel;
    QPushButton* BClose;
    QTableWidget* TResult;
    QLabel* LRun;  // the trials, the refresh period and how often the pixels were read
    LatencyHistogram* Histogram;
    QLabel* LMeaning;
    QLabel* LNotIncluded;
    QLabel* LKept;
    QListWidget* LBResults;

signals:
    // A run finished, failed or was cancelled.
    void runEnded();

protected:
    void retranslated() override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildSubjects(QWidget* row);
    void buildResult(QWidget* box);
    void rearm(latency::Subject subject);
    void showProgress(int done, int total);
    void runFinished();
    void runFailed(latency::Failure failure);
    void runCancelled();
    void endRun();
    void showResult();
    void showKeptResults();
    void showStatus(const QString& text, bool bad);
    void fitHeight();
    double refreshMs() const;

    Services services_;
    QByteArray displayName_;
    // Nothing when the program does not run on X11 at all.
    std::optional<latency::XTestProbe::Availability> availability_;
    std::unique_ptr<latency::Probe> probe_;
    std::unique_ptr<latency::TrialRun> run_;
    QWidget* resultBox_;  // the table, the histogram and what they mean
    std::optional<latency::Result> result_;
    std::vector<double> fieldSamples_;
    std::vector<double> widgetSamples_;
    // What the status line says, kept as its parts so it follows a change of language.
    std::function<QString()> status_;
    bool statusBad_ = false;
};

// The "Тест задержки..." command: shows the one latency test window in front, made on first use
// over the main window, where the main menu's commands work too.
void showLatencyTest(platform::Form& mainWindow, const Services& services,
                     const QList<QAction*>& commands);

// The texts of a result, in the language of the moment: the sentence of what it means, what
// it does not include, the table as text for the command line, the reason of a failure.
QString latencyMeaning(const latency::Result& result);
QString latencyNotIncluded();
QString latencyTable(const latency::Result& result);
QString latencyFailureText(latency::Failure failure);
