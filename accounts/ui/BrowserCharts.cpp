#include "accounts/ui/BrowserCharts.h"

#include <QCoreApplication>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/ChartStyle.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace accounts {

namespace {

using platform::FontStyle;
using platform::pixelFont;

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kSilver(0xC0, 0xC0, 0xC0);
// The gradient of the browser's charts reaches a little past their corners.
constexpr qreal kGradientRadius = 0.75;
// Game numbers along the bottom, values up the side: at most this many steps of whole numbers.
constexpr int kGameTicks = 10;
constexpr int kValueTicks = 10;
constexpr int kHalfValueTicks = 5;  // the two reaction charts share a tab, half as tall
// A line this light would vanish into the white of the background: it gets a dark edge.
constexpr qreal kPaleLuminance = 0.5;
const QColor kOutline(0x50, 0x50, 0x50);
constexpr qreal kOutlineWidth = 4;
constexpr qreal kLineWidth = 2;
// How far beyond a point its line can colour a pixel: half the outline's width, as much again
// for its square cap along a slant, a pixel of anti-aliasing and one to spare.
constexpr qreal kLineReach = kOutlineWidth + 2;
// The strip drawn again when a chart on the screen takes games starts on this grid.
constexpr int kStripGrid = 16;
constexpr const char* kContext = "BrowserCharts";

// A text of the layouts in the language chosen now; empty for none.
QString translated(const char* source) {
    return source ? QCoreApplication::translate(kContext, source) : QString();
}

// Keeps a text of the layouts in the language chosen, when there is one.
void bind(QObject* target, const char* source) {
    if (source) platform::bindText(target, kContext, source);
}

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

void addAxis(QChart* chart, Qt::Alignment alignment, const char* caption) {
    const bool left = alignment == Qt::AlignLeft;
    QValueAxis* axis = chartstyle::addValueAxis(chart, alignment, translated(caption));
    axis->setObjectName(left ? QStringLiteral("LeftAxis") : QStringLiteral("BottomAxis"));
    chartstyle::setFittedTicks(axis);
    if (caption) {
        bind(axis, caption);
        axis->setTitleFont(pixelFont(12, FontStyle::Plain, platform::kArial));
        axis->setTitleBrush(left ? kMaroon : QColor(Qt::black));
    }
}

QChartView* makeChart(const ChartLayout& layout) {
    QChartView* view =
        chartstyle::newChartView(nullptr, QStringLiteral("Chart%1").arg(layout.number),
                                 translated(layout.title), QMargins(2, 2, 2, 2));
    QChart* chart = view->chart();
    bind(chart, layout.title);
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

int valueTicks(int chart) {
    return chart == 4 || chart == 5 ? kHalfValueTicks : kValueTicks;
}

// Both axes of chart number on whole numbers, holding [0, lastGame] and [low, high].
void fitChart(QChart* chart, int number, qreal lastGame, qreal low, qreal high) {
    chartstyle::fitAxis(axis(chart, Qt::AlignBottom), 0, lastGame, kGameTicks);
    chartstyle::fitAxis(axis(chart, Qt::AlignLeft), low, high, valueTicks(number));
}

// What a chart's axes show: their ranges and steps.
using AxesState = std::array<qreal, 6>;
AxesState axesState(QChart* chart) {
    const QValueAxis* x = axis(chart, Qt::AlignBottom);
    const QValueAxis* y = axis(chart, Qt::AlignLeft);
    return {x->min(), x->max(), x->tickInterval(), y->min(), y->max(), y->tickInterval()};
}

bool isPale(const QColor& colour) {
    const auto linear = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
                            0.0722 * linear(colour.blueF());
    return luminance > kPaleLuminance;
}

}  // namespace

const std::array<ChartLayout, kChartCount>& chartLayouts() {
    static const std::array<ChartLayout, kChartCount> layouts{{
        {1, QT_TRANSLATE_NOOP("BrowserCharts", "Accurace"),
         QT_TRANSLATE_NOOP("BrowserCharts", "Percent (%)"), nullptr, false},
        {2, QT_TRANSLATE_NOOP("BrowserCharts", "Capture"),
         QT_TRANSLATE_NOOP("BrowserCharts", "Percent (%)"), nullptr, false},
        {3, nullptr, QT_TRANSLATE_NOOP("BrowserCharts", "APS Per All Time"),
         QT_TRANSLATE_NOOP("BrowserCharts", "TheGames"), true},
        {4, QT_TRANSLATE_NOOP("BrowserCharts", "Reaction"),
         QT_TRANSLATE_NOOP("BrowserCharts", "Percent (%)"), nullptr, false},
        {5, QT_TRANSLATE_NOOP("BrowserCharts", "Reaction Absolute"),
         QT_TRANSLATE_NOOP("BrowserCharts", "Percent (%)"), nullptr, false},
        {6, QT_TRANSLATE_NOOP("BrowserCharts", "Total Point"),
         QT_TRANSLATE_NOOP("BrowserCharts", "Points"), nullptr, false},
        {7, nullptr, QT_TRANSLATE_NOOP("BrowserCharts", "Points"), nullptr, true},
    }};
    return layouts;
}

const std::array<SeriesLayout, kSeriesCount>& seriesLayouts() {
    static const std::array<SeriesLayout, kSeriesCount> layouts{{
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "0/sec"), 8, rgb(0xFF0000)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "1/sec"), 9, rgb(0x008000)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "2/sec"), 10, rgb(0xFFFF00)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "3/sec"), 11, rgb(0x0000FF)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "4/sec"), 12, rgb(0xFFFFFF)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "5/sec"), 13, rgb(0x808080)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "6/sec"), 14, rgb(0x800000)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "7/sec"), 15, rgb(0x800080)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "8/sec"), 16, rgb(0xA6CAF0)},
        {3, QT_TRANSLATE_NOOP("BrowserCharts", "9/sec"), 17, rgb(0x000000)},
        {1, nullptr, 0, rgb(0xFF0000)},
        {2, nullptr, 1, rgb(0xFF0000)},
        {4, nullptr, 2, rgb(0xFF0000)},
        {5, nullptr, 3, rgb(0xFF0000)},
        {6, nullptr, 4, rgb(0xFF0000)},
        {7, QT_TRANSLATE_NOOP("BrowserCharts", "Accure"), 5, rgb(0xFF0000)},
        {7, QT_TRANSLATE_NOOP("BrowserCharts", "Captured"), 6, rgb(0x008000)},
        {7, QT_TRANSLATE_NOOP("BrowserCharts", "Reaction"), 7, rgb(0x0000FF)},
    }};
    return layouts;
}

BrowserCharts::~BrowserCharts() {
    for (QChartView* view : views_)
        if (view && !view->parent()) delete view;
}

BrowserCharts& BrowserCharts::built() {
    if (isBuilt()) return *this;
    for (const ChartLayout& layout : chartLayouts()) views_[layout.number - 1] = makeChart(layout);
    for (int i = 0; i < kSeriesCount; ++i) {
        const SeriesLayout& layout = seriesLayouts()[i];
        QChart* chart = views_[layout.chart - 1]->chart();
        QValueAxis* x = axis(chart, Qt::AlignBottom);
        QValueAxis* y = axis(chart, Qt::AlignLeft);
        const QString name = QStringLiteral("Series%1").arg(i + 1);
        if (isPale(layout.pointColour)) {
            // Added first, so it lies beneath; it keeps out of the legend.
            outlines_[i] = chartstyle::addLineSeries(chart, name + QStringLiteral("Outline"), {},
                                                     kOutline, x, y, kOutlineWidth);
            for (QLegendMarker* marker : chart->legend()->markers(outlines_[i]))
                marker->setVisible(false);
        }
        // All points of a series share one colour: the line and its legend swatch show it.
        series_[i] = chartstyle::addLineSeries(chart, name, translated(layout.title),
                                               layout.pointColour, x, y, kLineWidth);
        bind(series_[i], layout.title);
        for (QLegendMarker* marker : chart->legend()->markers(series_[i])) {
            marker->setBrush(layout.pointColour);
            marker->setPen(QPen(Qt::black));
        }
    }
    clear();
    return *this;
}

void BrowserCharts::fitRanges(int number) {
    const Shown& shown = shown_[number - 1];
    QChart* chart = views_[number - 1]->chart();
    if (shown.games == 0) {
        // An empty chart still counts its axes in whole numbers.
        fitChart(chart, number, 10, 0, 100);
    } else {
        fitChart(chart, number, qreal(shown.games - 1), std::min(shown.low, 0),
                 std::max(shown.high, 1));
    }
}

void BrowserCharts::fill(const RecordList& records) {
    for (int number = 1; number <= kChartCount; ++number) fill(records, number);
}

void BrowserCharts::extend(const RecordList& records) {
    for (int number = 1; number <= kChartCount; ++number) extend(records, number);
}

void BrowserCharts::clear() {
    for (int number = 1; number <= kChartCount; ++number) clear(number);
}

void BrowserCharts::fill(const RecordList& records, int number) {
    built();
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    if (games == 0) {
        clear(number);
        return;
    }
    Shown& shown = shown_[number - 1];
    shown.low = std::numeric_limits<qint32>::max();
    shown.high = std::numeric_limits<qint32>::min();
    takeRange(records, number, 1, games);
    // Emptied first and given their ranges, so that each series lays out its points only once.
    for (int i = 0; i < kSeriesCount; ++i) {
        if (seriesLayouts()[i].chart != number) continue;
        series_[i]->clear();
        if (outlines_[i]) outlines_[i]->clear();
    }
    shown.games = games;
    shown.last = records[games].field;
    fitRanges(number);
    for (int i = 0; i < kSeriesCount; ++i) {
        if (seriesLayouts()[i].chart != number) continue;
        const QList<QPointF> points = chartPoints(records, seriesLayouts()[i].field);
        if (outlines_[i]) outlines_[i]->replace(points);
        series_[i]->replace(points);
    }
}

void BrowserCharts::extend(const RecordList& records, int number) {
    extendLines(records, number);
}

void BrowserCharts::extendOnScreen(const RecordList& records, int number) {
    built();
    QChartView* view = views_[number - 1];
    QChart* chart = view->chart();
    const AxesState axesBefore = axesState(chart);
    const qsizetype gamesBefore = shown_[number - 1].games;
    // Qt Charts has the whole plot drawn again when any point of a line changes, thousands of
    // thick lines: the scene's changes are let go unseen here, and only the strip where the
    // lines changed is drawn again.
    const QGraphicsView::ViewportUpdateMode mode = view->viewportUpdateMode();
    view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    const qsizetype from = extendLines(records, number);
    QCoreApplication::sendPostedEvents(view->scene(), QEvent::MetaCall);
    view->setViewportUpdateMode(mode);
    const qsizetype games = shown_[number - 1].games;
    if (from < 0 || axesState(chart) != axesBefore) {
        view->viewport()->update();
        return;
    }
    if (games == gamesBefore) return;
    QLineSeries* line = nullptr;
    for (int i = 0; i < kSeriesCount && !line; ++i)
        if (seriesLayouts()[i].chart == number) line = series_[i];
    const QRectF plot = chart->plotArea();
    const qreal left = chart->mapToPosition(QPointF(qreal(from), 0), line).x();
    const qreal right = chart->mapToPosition(QPointF(qreal(games - 1), 0), line).x();
    const QRectF changed(QPointF(left - kLineReach, plot.top() - kLineReach),
                         QPointF(right + kLineReach, plot.bottom() + kLineReach));
    QRect strip = view->mapFromScene(chart->mapToScene(changed)).boundingRect();
    // The pixels at the strip's left edge, where lines are cut, may differ a little from the
    // whole plot drawn; on the grid, the next strips share that edge and draw it the same.
    strip.setLeft(std::max(strip.left(), 0) / kStripGrid * kStripGrid);
    view->viewport()->update(strip);
}

qsizetype BrowserCharts::extendLines(const RecordList& records, int number) {
    built();
    Shown& shown = shown_[number - 1];
    const qsizetype games = records.size() > 1 ? qsizetype(records.size()) - 1 : 0;
    const qsizetype length = runLength(games);
    // Runs of another length are bounded elsewhere: the line is drawn anew.
    const bool follows = shown.games > 0 && games >= shown.games &&
                         records[shown.games].field == shown.last &&
                         length == runLength(shown.games);
    if (!follows) {
        fill(records, number);
        return -1;
    }
    if (games == shown.games) return games;
    const qsizetype from = shown.games;
    takeRange(records, number, from + 1, games);
    shown.games = games;
    shown.last = records[games].field;
    fitRanges(number);
    for (int i = 0; i < kSeriesCount; ++i) {
        if (seriesLayouts()[i].chart != number) continue;
        const int field = seriesLayouts()[i].field;
        if (length == 1) {
            const auto point = [&](qsizetype n) {
                return QPointF(qreal(n), qreal(records[n + 1].field[field]));
            };
            if (games - from == 1) {
                if (outlines_[i]) outlines_[i]->append(point(from));
                series_[i]->append(point(from));
                continue;
            }
            // Qt Charts lays the whole line out again for every point appended: the games
            // played while the chart waited come in one call.
            QList<QPointF> points = series_[i]->points();
            points.reserve(games);
            for (qsizetype n = from; n < games; ++n) points.append(point(n));
            if (outlines_[i]) outlines_[i]->replace(points);
            series_[i]->replace(points);
            continue;
        }
        // Only the last run and the runs after it change: the others keep their points.
        const qsizetype lastRun = (from - 1) / length * length;
        QList<QPointF> points = series_[i]->points();
        const auto kept = std::lower_bound(points.begin(), points.end(), qreal(lastRun),
                                           [](const QPointF& p, qreal x) { return p.x() < x; });
        points.erase(kept, points.end());
        for (qsizetype run = lastRun; run < games; run += length)
            appendRunPoints(records, field, run, length, points);
        if (outlines_[i]) outlines_[i]->replace(points);
        series_[i]->replace(points);
    }
    // The line to the first point added, or to the last run drawn again, changes from the
    // point before.
    return length == 1 ? from - 1 : std::max<qsizetype>((from - 1) / length * length - 1, 0);
}

void BrowserCharts::clear(int number) {
    built();
    for (int i = 0; i < kSeriesCount; ++i) {
        if (seriesLayouts()[i].chart != number) continue;
        series_[i]->clear();
        if (outlines_[i]) outlines_[i]->clear();
    }
    shown_[number - 1].games = 0;
    fitRanges(number);
}

void BrowserCharts::takeRange(const RecordList& records, int number, qsizetype first,
                              qsizetype last) {
    Shown& shown = shown_[number - 1];
    for (qsizetype n = first; n <= last; ++n) {
        for (const SeriesLayout& layout : seriesLayouts()) {
            if (layout.chart != number) continue;
            const qint32 value = records[n].field[layout.field];
            shown.low = std::min(shown.low, value);
            shown.high = std::max(shown.high, value);
        }
    }
}

qsizetype BrowserCharts::games(int number) const {
    return shown_[number - 1].games;
}

}  // namespace accounts
