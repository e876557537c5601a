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
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "evaluation/ActionRate.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/LineMemo.h"
#include "game/GameState.h"
#include "platform/ui/Form.h"
#include "platform/ui/LazyInsides.h"
#include "platform/ui/Picture.h"

namespace evaluation {
struct GameAnalysis;
}  // namespace evaluation
namespace game {
struct GameEvents;
}
class WavesTab;
class ReactionsTab;
class FieldMapView;

// The statistics window: the figures and charts of the last game.
class TFStatistic : public platform::Form {
    Q_OBJECT
public:
    TFStatistic();
    // Takes the main window's transparency switch and scroll bar position.
    void FormCreate(bool bendForm, int scrollPosition);
    void Image1Click();

    // Shows a finished game's figures: its click lists in the memos, its figures and its charts.
    void showFigures(const evaluation::GameFigures& f);
    // The memos as before the first game: one empty line, and the reaction memo's caption.
    void clearMemos();
    // Says in the tabs of the game's analysis that the game's details are not kept, or takes
    // that away again.
    void showDetailsNotKept(bool notKept);
    // Shows what the events of the game show beyond its figures: its waves, the spread of its
    // reactions and the map of the field.
    void ShowGameAnalysis(const game::GameEvents& events, const evaluation::GameAnalysis& analysis);
    // A note under the figures of the main tab (that the game was not kept, and why); an empty
    // note hides it.
    void showNote(const QString& note);
    // The bests the game set or came near, in the same place (a game not kept has none); an
    // empty line hides it.
    void showBests(const QString& line);
    // The line of a game's start (its time) below the clicks of the games before.
    void appendStartLine(const QString& line);
    // What the window shows, its tabs and all they hold, is made the first time it is needed:
    // as the window is first shown, by the first of the calls above (or charts()), or here. Until
    // then the members below are null.
    void makeInsides();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // main
    QWidget* TabSheet2 = nullptr;  // action/sec
    QWidget* TabSheet3 = nullptr;  // Capturing
    QWidget* TabSheet4 = nullptr;  // Reaction
    QWidget* TabSheet6 = nullptr;  // Help

    // Tab "main".
    platform::Picture* ImageST1 = nullptr;
    platform::Picture* Image1 = nullptr;
    QGroupBox* GBAccure = nullptr;
    QGroupBox* GBCaptured = nullptr;
    QGroupBox* GBreaction = nullptr;
    QGroupBox* GBTraking = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* STTPoint = nullptr;
    QLabel* LNote = nullptr;
    QLabel* LBests = nullptr;
    std::array<QLabel*, 16> Label{};  // Label[1] is Label1 ... Label[15] is Label15
    QLineEdit* EditIn = nullptr;
    QLineEdit* EditOut = nullptr;
    QLineEdit* Editcaptured = nullptr;
    QLineEdit* EditNONcaptured = nullptr;
    QLineEdit* Editreaction = nullptr;
    QLineEdit* EditreactionA = nullptr;
    QLineEdit* EditAccureDynamic = nullptr;
    QLineEdit* EditCaptureDynamic = nullptr;
    QLineEdit* EditeactionDynamic = nullptr;
    QProgressBar* ProgressBarIN = nullptr;
    QProgressBar* ProgressBarOut = nullptr;
    QProgressBar* ProgressBarcaptured = nullptr;
    QProgressBar* ProgressBarNONcaptured = nullptr;
    QProgressBar* PBreaction = nullptr;
    QProgressBar* PBreactionAbsolute = nullptr;
    QPushButton* BReplay = nullptr;  // the replay of the game shown

    // The memos of the tabs "Capturing" and "Reaction".
    LineMemo* Memo1 = nullptr;
    LineMemo* Memo2 = nullptr;

    // The charts of the tabs "action/sec", "Capturing" and "Reaction", made the first time their
    // tab is shown and filled with the last game shown whenever their tab is shown.
    struct Charts {
        // Tab "action/sec".
        QChartView* Chart1 = nullptr;
        QChartView* Chart6 = nullptr;
        QChartView* Chart7 = nullptr;
        QLineSeries* Series1 = nullptr;
        QLineSeries* Series8 = nullptr;
        QLineSeries* Series10 = nullptr;
        QHorizontalBarSeries* Series9 = nullptr;
        QBarSet* Series9Bars = nullptr;
        // Tab "Capturing".
        QChartView* Chart2 = nullptr;
        QChartView* Chart3 = nullptr;
        QLineSeries* Series2 = nullptr;
        QLineSeries* Series3 = nullptr;
        QLineSeries* Series6 = nullptr;
        // Tab "Reaction".
        QChartView* Chart4 = nullptr;
        QChartView* Chart5 = nullptr;
        QLineSeries* Series4 = nullptr;
        QLineSeries* Series5 = nullptr;
        QLineSeries* Series7 = nullptr;
    };
    // The charts of the three tabs as they show the last game: made first where they are not yet.
    const Charts& charts();

    // Tab "Help".
    QPlainTextEdit* Memo4 = nullptr;

    // Tabs "Waves", "Reactions" and "Map", after the five; the first two make their insides when
    // first shown.
    WavesTab* TabWaves = nullptr;
    ReactionsTab* TabReactions = nullptr;
    FieldMapView* TabMap = nullptr;
    // Over each of them, the line that the game's details are not kept (made when first shown).
    std::array<QLabel*, 3> LDetailsNotKept{};

signals:
    void replayRequested();
    void insidesMade();  // see makeInsides()

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslated() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildInsides();
    void buildMainTab();
    void buildActionTab();
    // The tabs Capturing and Reaction: a memo of the game's lines on the left, and on the right
    // a chart of a figure per slot over a chart of its changes with their zero line. The sheet
    // and its memo are made at once, the charts when the sheet is first shown.
    enum class LineTab { Capturing, Reaction };
    void buildLineTab(LineTab tab);
    struct LineCharts {
        QChartView*& chart;
        QLineSeries*& series;
        QChartView*& changesChart;
        QLineSeries*& changes;
        QLineSeries*& zeroLine;
    };
    LineCharts lineCharts(LineTab tab);
    void makeLineCharts(QWidget* sheet, LineTab tab);
    void makeActionCharts();
    // Makes the sheet's charts the first time it is shown, or when charts() asks for them.
    void makeWhenShown(QWidget* sheet, std::function<void()> make, std::function<void()> fill);
    void buildHelpTab();
    void buildAnalysisTabs();
    void retranslateAnalysisTabs();
    QWidget* addSheet(const char* name, const char* caption);
    // The texts the window makes itself, in the player's language: the memos of fixed text and
    // the labels' faces narrowed to fit their texts.
    void showOwnTexts();
    void fitLabels();
    void fitTotalPoint();  // the Total Point's label as wide as its figure

    void showAccuracy(const evaluation::GameFigures& f);
    void showCaptureRate(const evaluation::GameFigures& f);
    void showReaction(const evaluation::GameFigures& f);
    // The charts of each tab, from the figures shown last.
    void fillActionCharts();
    void fillCapturingCharts();
    void fillReactionCharts();

    // A tab's charts: made when the tab is first shown, filled with a game as it is shown.
    struct ChartTab {
        QWidget* sheet = nullptr;
        platform::LazyInsides* lazy = nullptr;
        std::function<void()> fill;
        int filledWith = 0;  // the number of the game its charts show, 0 for none
    };
    // Fills the tab's charts with the last game, if they are made and show an earlier one.
    void refill(ChartTab& tab);

    Charts charts_;
    std::vector<ChartTab> chartTabs_;  // action/sec, Capturing and Reaction
    std::optional<evaluation::GameFigures> figures_;
    int gamesShown_ = 0;  // by showFigures
    platform::LazyInsides* insides_ = nullptr;
    bool textsFitted_ = false;  // the labels measured since their texts last changed
};

extern TFStatistic* FStatistic;
