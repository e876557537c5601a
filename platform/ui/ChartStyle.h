#pragma once

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QLineSeries>
#include <QMargins>
#include <QValueAxis>
#include <vector>

// What the program's charts share: the gradient background, the legend switch, lines drawn in
// their points' colour without markers, and axes that fit whole-number data.
namespace chartstyle {

enum class GradientFrom { Centre, Left };

// A gradient from the centre of this radius, a share of the chart's box, reaches its corners.
constexpr qreal kToCorners = 0.71;

// A chart in a view of its own, with the given object name, title (none when empty) and
// margins: no animation, square corners, the background out to the view's edges and through the
// plot area, no legend.
QChartView* newChartView(QWidget* parent, const QString& name, const QString& title,
                         const QMargins& margins);

// The background of every chart here: #63B1B1 to white, from the centre out to radius, or from
// the left edge to the right.
void setGradientBackground(QChart* chart, GradientFrom direction, qreal radius = kToCorners);
void setLegendShown(QChart* chart, bool shown);

// A line series without point markers or value marks, attached to the chart and its axes. The
// line is drawn in colour and width pixels wide; width 0 keeps the one-pixel pen of Qt Charts.
QLineSeries* addLineSeries(QChart* chart, const QString& name, const QString& title,
                           const QColor& colour, QValueAxis* xAxis, QValueAxis* yAxis,
                           qreal width = 0);

// A value axis with whole-number labels and a title when one is given.
QValueAxis* addValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title = {});

// The chart's first value axis of that orientation; none when it has none.
QValueAxis* valueAxis(const QChart* chart, Qt::Orientation orientation);

// Ticks at whole multiples of a step from 0, the step and the range as fitAxis sets them;
// 0 to 1 in steps of 1 until then.
void setFittedTicks(QValueAxis* axis);

// Replaces every point in one call: y = values[i] at x = i, the line in colour.
void fillLine(QLineSeries* series, const std::vector<qint32>& values, const QColor& colour);

// Sets an axis with fitted ticks to hold [low, high] with at most maxTicks ticks: its outer ticks
// are whole multiples of the step, and it reaches a little beyond them.
void fitAxis(QValueAxis* axis, qreal low, qreal high, int maxTicks);

// A value axis as addValueAxis makes it, with fitted ticks (setFittedTicks) and its labels and
// its title in the faces given.
QValueAxis* addFittedAxis(QChart* chart, Qt::Alignment alignment, const QFont& labelsFont,
                          const QFont& titleFont, const QString& title = {});

// A chart of one set of bars in a view of its own, as newChartView makes it: the bars upright
// (Qt::Vertical) or lying along the left axis (Qt::Horizontal), each barWidth of its pitch. The
// series and the set are named; the set has no label.
struct BarChart {
    QChartView* view = nullptr;
    QAbstractBarSeries* series = nullptr;
    QBarSet* bars = nullptr;
};
BarChart newBarChart(QWidget* parent, const QString& name, const QMargins& margins,
                     Qt::Orientation bars, const QString& seriesName, const QString& barsName,
                     qreal barWidth);

}  // namespace chartstyle
