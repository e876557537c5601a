#pragma once

#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QWidget>
#include <array>

#include "evaluation/GameAnalysis.h"
#include "platform/ui/LazyInsides.h"

// The tab "Waves" of the statistics window: what happened in each of the eight waves of the last
// game, as a table (with the whole game as its last row) and as a chart of the captured share
// and the median reaction, so that tiring or warming up within a game shows.
class WavesTab : public QWidget {
    Q_OBJECT
public:
    // Its table and chart are made the first time they are needed.
    explicit WavesTab(QWidget* parent = nullptr);

    void showAnalysis(const evaluation::GameAnalysis& analysis);
    // Sets again, after a change of language, the texts that no binding keeps.
    void retranslate();

    // Columns of the table; rows 0..7 are the waves, row 8 the whole game.
    enum Column { Wave, Appearances, Captures, Misses, CaptureShare, MedianReaction, Columns };

    struct Insides {
        QTableWidget* WaveTable = nullptr;
        QChartView* WaveChart = nullptr;
        QBarSet* CaptureShareBars = nullptr;  // one bar per wave, in percent
        QLineSeries* MedianLine = nullptr;    // at x = wave - 1, only waves with captures
        QValueAxis* reactionAxis = nullptr;   // of the median line, on the right
    };
    // The table and the chart as they show the last analysis: made first if they are not yet.
    const Insides& built();

private:
    void make();
    void showWaves();

    platform::LazyInsides* lazy_;
    Insides in_;
    // The analysis shown last, kept until there is a table to show it.
    std::array<evaluation::WaveRow, evaluation::kWaveCount> waves_{};
    evaluation::WaveRow whole_;
    bool analysed_ = false;
};
