#pragma once

#include <QBarSet>
#include <QChartView>
#include <QGroupBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <array>

#include "evaluation/ActionRate.h"
#include "evaluation/LineMemo.h"
#include "game/GameState.h"
#include "platform/Form.h"
#include "platform/Picture.h"

namespace evaluation {
struct GameFigures;
}

// The statistics window: the figures and charts of the last game.
class TFStatistic : public platform::Form {
    Q_OBJECT
public:
    TFStatistic();
    // Takes the main window's transparency switch and scroll bar position.
    void FormCreate(bool bendForm, int scrollPosition);
    void Image1Click();

    // Steps 1 to 5 of the evaluation: memos, figures and charts of a finished game.
    void EvaluateGame(const game::GameState& state);

    // Set by each evaluation; the game record takes the histogram.
    evaluation::ActionHistogramCells ActionHistogram{};
    qint32 ActionHistogramLength = 0;
    qint32 ReactionReference = 0;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // main
    QWidget* TabSheet2;  // action/sec
    QWidget* TabSheet3;  // Capturing
    QWidget* TabSheet4;  // Reaction
    QWidget* TabSheet6;  // Help

    // Tab "main".
    platform::Picture* ImageST1;
    platform::Picture* Image1;
    QGroupBox* GBAccure;
    QGroupBox* GBCaptured;
    QGroupBox* GBreaction;
    QGroupBox* GBTraking;
    QPlainTextEdit* Memo3;
    QLabel* StaticText1;
    QLabel* STTPoint;
    std::array<QLabel*, 16> Label{};  // Label[1] is Label1 ... Label[15] is Label15
    QLineEdit* EditIn;
    QLineEdit* EditOut;
    QLineEdit* Editcaptured;
    QLineEdit* EditNONcaptured;
    QLineEdit* Editreaction;
    QLineEdit* EditreactionA;
    QLineEdit* EditAccureDynamic;
    QLineEdit* EditCaptureDynamic;
    QLineEdit* EditeactionDynamic;
    QProgressBar* ProgressBarIN;
    QProgressBar* ProgressBarOut;
    QProgressBar* ProgressBarcaptured;
    QProgressBar* ProgressBarNONcaptured;
    QProgressBar* PBreaction;
    QProgressBar* PBreactionAbsolute;

    // Tab "action/sec".
    QChartView* Chart1;
    QChartView* Chart6;
    QChartView* Chart7;
    QLineSeries* Series1;
    QLineSeries* Series8;
    QLineSeries* Series10;
    QHorizontalBarSeries* Series9;
    QBarSet* Series9Bars;

    // Tab "Capturing".
    LineMemo* Memo1;
    QChartView* Chart2;
    QChartView* Chart3;
    QLineSeries* Series2;
    QLineSeries* Series3;
    QLineSeries* Series6;

    // Tab "Reaction".
    LineMemo* Memo2;
    QChartView* Chart4;
    QChartView* Chart5;
    QLineSeries* Series4;
    QLineSeries* Series5;
    QLineSeries* Series7;

    // Tab "Help".
    QPlainTextEdit* Memo4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMainTab();
    void buildActionTab();
    void buildCapturingTab();
    void buildReactionTab();
    void buildHelpTab();
    QWidget* addSheet(const char* name, const QString& caption);

    void showAccuracy(const evaluation::GameFigures& f);
    void showCaptureRate(const evaluation::GameFigures& f);
    void showReaction(const evaluation::GameFigures& f);
    void showActionRate(const evaluation::GameFigures& f);
};

extern TFStatistic* FStatistic;
