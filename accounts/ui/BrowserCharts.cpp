#include "accounts/ui/BrowserCharts.h"

#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <limits>

#include "platform/ui/ChartStyle.h"
#include "platform/ui/Fonts.h"

namespace accounts {

namespace {

using platform::FontStyle;
using platform::pixelFont;

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
// The gradient of the browser's charts reaches a little past their corners.
constexpr qreal kGradientRadius = 0.75;

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

void addAxis(QChart* chart, Qt::Alignment alignment, const QString& caption) {
    const bool left = alignment == Qt::AlignLeft;
    QValueAxis* axis = chartstyle::addValueAxis(chart, alignment, caption);
    axis->setObjectName(left ? QStringLiteral("LeftAxis") : QStringLiteral("BottomAxis"));
    if (!caption.isEmpty()) {
        axis->setTitleFont(pixelFont(12, FontStyle::Plain, platform::kArial));
        axis->setTitleBrush(left ? kMaroon : QColor(Qt::black));
    }
}

QChartView* makeChart(const ChartLayout& layout) {
    QChartView* view = chartstyle::newChartView(
        nullptr, QStringLiteral("Chart%1").arg(layout.number), layout.title, QMargins(2, 2, 2, 2));
    QChart* chart = view->chart();
    chart->setObjectName(QStringLiteral("Chart%1Chart").arg(layout.number));
    chart->setTitleBrush(Qt::black);
    chartstyle::setGradientBackground(chart, chartstyle::GradientFrom::Centre, kGradientRadius);
    chartstyle::setLegendShown(chart, layout.legend);
    if (layout.legend) {
        QLegend* legend = chart->legend();
        legend->setAlignment(Qt::AlignRight);
        legend->setBackgroundVisible(true);
        legend->setBrush(kSilver);
        legend->setPen(QPen(Qt::black));
        legend->setFont(pixelFont(12, FontStyle::Italic, platform::kArial));
        legend->setLabelColor(Qt::black);
        legend->setShowToolTips(false);
    }
    addAxis(chart, Qt::AlignLeft, layout.leftCaption);
    addAxis(chart, Qt::AlignBottom, layout.bottomCaption);
    return view;
}

QValueAxis* axis(QChart* chart, Qt::Alignment where) {
    return chartstyle::valueAxis(chart, where == Qt::AlignLeft ? Qt::Vertical : Qt::Horizontal);
}

void setEmptyRanges(QChart* chart) {
    axis(chart, Qt::AlignBottom)->setRange(0, 10);
    axis(chart, Qt::AlignLeft)->setRange(0, 100);
}

}  // namespace

QList<QPointF> chartPoints(const RecordList& records, int field) {
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    const auto value = [&](qsizetype n) { return records[n + 1].field[field]; };
    QList<QPointF> points;
    if (games <= kPlainGames) {
        points.reserve(games);
        for (qsizetype n = 0; n < games; ++n) points.append(QPointF(qreal(n), qreal(value(n))));
        return points;
    }
    points.reserve(4 * kRuns);
    for (qsizetype run = 0; run < kRuns; ++run) {
        const qsizetype from = run * games / kRuns;
        const qsizetype to = (run + 1) * games / kRuns;
        qsizetype low = from, high = from;
        for (qsizetype n = from + 1; n < to; ++n) {
            if (value(n) < value(low)) low = n;
            if (value(n) > value(high)) high = n;
        }
        std::array<qsizetype, 4> picks{from, low, high, to - 1};
        std::sort(picks.begin(), picks.end());
        const auto end = std::unique(picks.begin(), picks.end());
        for (auto it = picks.begin(); it != end; ++it)
            points.append(QPointF(qreal(*it), qreal(value(*it))));
    }
    return points;
}

const std::array<ChartLayout, kChartCount>& chartLayouts() {
    static const std::array<ChartLayout, kChartCount> layouts{{
        {1, QStringLiteral("Accurace"), QStringLiteral("Percent (%)"), {}, false},
        {2, QStringLiteral("Capture"), QStringLiteral("Percent (%)"), {}, false},
        {3, {}, QStringLiteral("APS Per All Time"), QStringLiteral("TheGames"), true},
        {4, QStringLiteral("Reaction"), QStringLiteral("Percent (%)"), {}, false},
        {5, QStringLiteral("Reaction Absolute"), QStringLiteral("Percent (%)"), {}, false},
        {6, QStringLiteral("Total Point"), QStringLiteral("Points"), {}, false},
        {7, {}, QStringLiteral("Points"), {}, true},
    }};
    return layouts;
}

const std::array<SeriesLayout, kSeriesCount>& seriesLayouts() {
    static const std::array<SeriesLayout, kSeriesCount> layouts{{
        {3, QStringLiteral("0/sec"), 8, rgb(0xFF0000), rgb(0xFF0000)},
        {3, QStringLiteral("1/sec"), 9, rgb(0x008000), rgb(0x008000)},
        {3, QStringLiteral("2/sec"), 10, rgb(0xFFFF00), rgb(0xFFFF00)},
        {3, QStringLiteral("3/sec"), 11, rgb(0x0080FF), rgb(0x0000FF)},
        {3, QStringLiteral("4/sec"), 12, rgb(0xFFFFFF), rgb(0xFFFFFF)},
        {3, QStringLiteral("5/sec"), 13, rgb(0x808080), rgb(0x808080)},
        {3, QStringLiteral("6/sec"), 14, rgb(0x800000), rgb(0x800000)},
        {3, QStringLiteral("7/sec"), 15, rgb(0xFF80FF), rgb(0x800080)},
        {3, QStringLiteral("8/sec"), 16, rgb(0x80FFFF), rgb(0xA6CAF0)},
        {3, QStringLiteral("9/sec"), 17, rgb(0x000000), rgb(0x000000)},
        {1, {}, 0, rgb(0xFF0000), rgb(0xFF0000)},
        {2, {}, 1, rgb(0xFF0000), rgb(0xFF0000)},
        {4, {}, 2, rgb(0xFF0000), rgb(0xFF0000)},
        {5, {}, 3, rgb(0xFF0000), rgb(0xFF0000)},
        {6, {}, 4, rgb(0xFF0000), rgb(0xFF0000)},
        {7, QStringLiteral("Accure"), 5, rgb(0xFF0000), rgb(0xFF0000)},
        {7, QStringLiteral("Captured"), 6, rgb(0x008000), rgb(0x008000)},
        {7, QStringLiteral("Reaction"), 7, rgb(0x0080FF), rgb(0x0000FF)},
    }};
    return layouts;
}

BrowserCharts::BrowserCharts() {
    for (const ChartLayout& layout : chartLayouts()) views_[layout.number - 1] = makeChart(layout);
    for (int i = 0; i < kSeriesCount; ++i) {
        const SeriesLayout& layout = seriesLayouts()[i];
        QChart* chart = views_[layout.chart - 1]->chart();
        // All points of a series share one colour: the line is drawn in it.
        QLineSeries* series = chartstyle::addLineSeries(
            chart, QStringLiteral("Series%1").arg(i + 1), layout.title, layout.pointColour,
            axis(chart, Qt::AlignBottom), axis(chart, Qt::AlignLeft), 2);
        for (QLegendMarker* marker : chart->legend()->markers(series)) {
            marker->setBrush(layout.seriesColour);
            marker->setPen(QPen(Qt::black));
        }
        series_[i] = series;
    }
    for (QChartView* view : views_) setEmptyRanges(view->chart());
}

void BrowserCharts::fill(const RecordList& records) {
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    if (games == 0) {
        clear();
        return;
    }
    std::array<qint32, kChartCount> low, high;
    low.fill(std::numeric_limits<qint32>::max());
    high.fill(std::numeric_limits<qint32>::min());
    for (qsizetype n = 1; n <= games; ++n) {
        for (const SeriesLayout& layout : seriesLayouts()) {
            const qint32 value = records[n].field[layout.field];
            low[layout.chart - 1] = std::min(low[layout.chart - 1], value);
            high[layout.chart - 1] = std::max(high[layout.chart - 1], value);
        }
    }
    // Emptied first and given their ranges, so that each series lays out its points only once.
    for (QLineSeries* series : series_) series->clear();
    for (int c = 0; c < kChartCount; ++c) {
        QChart* chart = views_[c]->chart();
        QValueAxis* x = axis(chart, Qt::AlignBottom);
        x->setRange(0, std::max<qsizetype>(games - 1, 1));
        x->applyNiceNumbers();
        QValueAxis* y = axis(chart, Qt::AlignLeft);
        y->setRange(std::min(low[c], 0), std::max(high[c], 1));
        y->applyNiceNumbers();
    }
    for (int i = 0; i < kSeriesCount; ++i)
        series_[i]->replace(chartPoints(records, seriesLayouts()[i].field));
}

void BrowserCharts::clear() {
    for (QLineSeries* series : series_) series->clear();
    for (QChartView* view : views_) setEmptyRanges(view->chart());
}

}  // namespace accounts
