#pragma once

#include <QColor>
#include <QString>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <array>

#include "accounts/ChartPoints.h"
#include "accounts/HistoryRecord.h"

namespace accounts {

constexpr int kChartCount = 7;
constexpr int kSeriesCount = 18;

// One chart of the browser: Chart1..Chart7 by number. Its texts are the sources of their
// translations (context "BrowserCharts"); none where the chart shows none.
struct ChartLayout {
    int number;
    const char* title;
    const char* leftCaption;
    const char* bottomCaption;
    bool legend;
};

// One series: the chart it sits on, the record field it shows and the colour of its points,
// which its line and its legend swatch show.
struct SeriesLayout {
    int chart;
    const char* title;  // the legend's name, as ChartLayout's texts; none without a legend
    int field;
    QColor pointColour;
};

const std::array<ChartLayout, kChartCount>& chartLayouts();     // by chart number - 1
const std::array<SeriesLayout, kSeriesCount>& seriesLayouts();  // by series number - 1

// The seven charts and their eighteen series, as the browser shows them. Nothing of them is
// made before it is needed: the first call of any member but games() and isBuilt() builds all
// seven.
class BrowserCharts {
public:
    BrowserCharts() = default;
    ~BrowserCharts();  // deletes the views that were never placed
    BrowserCharts(const BrowserCharts&) = delete;
    BrowserCharts& operator=(const BrowserCharts&) = delete;

    // The views have no parent until placed on their tabs.
    QChartView* chart(int number) { return built().views_[number - 1]; }
    QLineSeries* series(int number) { return built().series_[number - 1]; }
    // The darker line drawn beneath a series too pale for the background; none for the others.
    QLineSeries* outline(int number) { return built().outlines_[number - 1]; }
    bool isBuilt() const { return views_[0] != nullptr; }

    // The games after the creation line, the n-th game at n - 1 on every series; each series
    // takes its points in one call.
    void fill(const RecordList& records);
    // The same for records that begin with the games charted now: only the games after them
    // are added, or, where the games are drawn in runs, the last run is drawn again with them;
    // when the runs change their length, or records do not begin with those games, a fill.
    void extend(const RecordList& records);
    void clear();
    // The same for chart number alone.
    void fill(const RecordList& records, int number);
    void extend(const RecordList& records, int number);
    // As extend for a chart on the screen: only the part of its plot whose lines change is
    // drawn again, not the whole chart, unless it is filled anew or its ranges change.
    void extendOnScreen(const RecordList& records, int number);
    void clear(int number);
    // The games chart number shows, the first one after the creation line at 0.
    qsizetype games(int number) const;

private:
    BrowserCharts& built();
    // extend's work: returns the game whose point the changed lines leave from (0: the first
    // game), or -1 when the chart was filled anew.
    qsizetype extendLines(const RecordList& records, int number);
    void fitRanges(int number);
    // Widens the value range of chart number by games first to last (1: the first game).
    void takeRange(const RecordList& records, int number, qsizetype first, qsizetype last);

    std::array<QChartView*, kChartCount> views_{};
    std::array<QLineSeries*, kSeriesCount> series_{};
    std::array<QLineSeries*, kSeriesCount> outlines_{};
    // What a chart shows: the games, its value range, and the fields of the last game, by which
    // an extension knows that it follows them.
    struct Shown {
        qsizetype games = 0;
        qint32 low = 0, high = 0;
        Fields last{};
    };
    std::array<Shown, kChartCount> shown_{};
};

}  // namespace accounts
