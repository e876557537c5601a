#include "accounts/ui/BrowserCharts.h"

#include <QGraphicsLayout>
#include <QRadialGradient>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <limits>

namespace accounts {

namespace {

const QColor kGradientCentre(0x63, 0xB1, 0xB1);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

QFont arial(int pixels, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

QValueAxis* makeAxis(const QString& caption, bool left) {
    auto* axis = new QValueAxis;
    axis->setObjectName(left ? QStringLiteral("LeftAxis") : QStringLiteral("BottomAxis"));
    axis->setLabelFormat(QStringLiteral("%d"));
    if (!caption.isEmpty()) {
        axis->setTitleText(caption);
        QFont font = arial(12, false);
        axis->setTitleFont(font);
        axis->setTitleBrush(left ? kMaroon : QColor(Qt::black));
    }
    return axis;
}

QChartView* makeChart(const ChartLayout& layout) {
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("Chart%1Chart").arg(layout.number));
    if (!layout.title.isEmpty()) chart->setTitle(layout.title);
    chart->setTitleBrush(Qt::black);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);  // the gradient reaches the edges
    QRadialGradient gradient(QPointF(0.5, 0.5), 0.75);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, kGradientCentre);
    gradient.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(gradient);
    chart->setPlotAreaBackgroundVisible(false);  // the back wall lets the gradient through

    QLegend* legend = chart->legend();
    legend->setVisible(layout.legend);
    if (layout.legend) {
        legend->setAlignment(Qt::AlignRight);
        legend->setBackgroundVisible(true);
        legend->setBrush(kSilver);
        legend->setPen(QPen(Qt::black));
        legend->setFont(arial(12, true));
        legend->setLabelColor(Qt::black);
        legend->setShowToolTips(false);
    }
    chart->addAxis(makeAxis(layout.leftCaption, true), Qt::AlignLeft);
    chart->addAxis(makeAxis(layout.bottomCaption, false), Qt::AlignBottom);

    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("Chart%1").arg(layout.number));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

QValueAxis* axis(QChart* chart, Qt::Alignment where) {
    return static_cast<QValueAxis*>(
        chart->axes(where == Qt::AlignLeft ? Qt::Vertical : Qt::Horizontal).first());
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
        auto* series = new QLineSeries;
        series->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        series->setName(layout.title);
        // All points of a series share one colour: the line is drawn in it.
        series->setPen(QPen(layout.pointColour, 2));
        series->setPointsVisible(false);
        series->setPointLabelsVisible(false);
        chart->addSeries(series);
        series->attachAxis(axis(chart, Qt::AlignBottom));
        series->attachAxis(axis(chart, Qt::AlignLeft));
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
