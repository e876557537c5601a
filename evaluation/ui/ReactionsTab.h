#pragma once

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QWidget>

#include "evaluation/ReactionSpread.h"
#include "platform/ui/LazyInsides.h"

// The tab "Reactions" of the statistics window: how the reactions of the last game spread, as a
// histogram in milliseconds with the 10th percentile, the median, the 90th percentile and the
// slowest capture marked, and those figures in a line above it.
class ReactionsTab : public QWidget {
    Q_OBJECT
public:
    // Its figures and chart are made the first time they are needed.
    explicit ReactionsTab(QWidget* parent = nullptr);

    void showSpread(const evaluation::ReactionSpread& spread);
    // Sets again, after a change of language, the texts that no binding keeps.
    void retranslate();

    struct Insides {
        QLabel* ReactionFigures = nullptr;
        QChartView* ReactionChart = nullptr;
        QBarSet* HistogramBars = nullptr;  // bar i: the reactions of bin i
        // Upright lines at their reaction, from the bottom to the top of the chart.
        QLineSeries* P10Line = nullptr;
        QLineSeries* MedianLine = nullptr;
        QLineSeries* P90Line = nullptr;
        QLineSeries* SlowestLine = nullptr;
    };
    // The figures and the chart as they show the last spread: made first if they are not yet.
    const Insides& built();

private:
    void make();
    // The histogram and its marks, from the spread shown.
    void drawSpread();
    // The line of figures and the marks' names, from the spread shown.
    void showFigures();

    platform::LazyInsides* lazy_;
    Insides in_;
    evaluation::ReactionSpread spread_;
    bool shown_ = false;                   // whether a game's spread is shown
    QBarCategoryAxis* binAxis_ = nullptr;  // hidden: the bars' places
    QValueAxis* msAxis_ = nullptr;         // over the same width, in milliseconds
    QValueAxis* countAxis_ = nullptr;
};
