#pragma once

#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <QWidget>

#include "evaluation/GameAnalysis.h"

// The tab "Waves" of the statistics window: what happened in each of the eight waves of the last
// game, as a table (with the whole game as its last row) and as a chart of the captured share
// and the median reaction, so that tiring or warming up within a game shows.
class WavesTab : public QWidget {
    Q_OBJECT
public:
    explicit WavesTab(QWidget* parent = nullptr);

    void showAnalysis(const evaluation::GameAnalysis& analysis);
    // Sets again, after a change of language, the texts that no binding keeps.
    void retranslate();

    // Columns of the table; rows 0..7 are the waves, row 8 the whole game.
    enum Column { Wave, Appearances, Captures, Misses, CaptureShare, MedianReaction, Columns };

    QTableWidget* WaveTable = nullptr;
    QChartView* WaveChart = nullptr;
    QBarSet* CaptureShareBars = nullptr;  // one bar per wave, in percent
    QLineSeries* MedianLine = nullptr;    // at x = wave - 1, only waves with captures

private:
    QValueAxis* reactionAxis_ = nullptr;  // of the median line, on the right
};
