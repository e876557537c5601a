#pragma once

#include <QChart>
#include <QChartView>
#include <QColor>
#include <QLineSeries>
#include <QValueAxis>
#include <vector>

// What the program's charts share: a gradient background, the legend switch, lines drawn in
// their points' colour without markers, and axes that fit whole-number data.
namespace chartstyle {

enum class GradientFrom { Centre, Left };

// A chart in a view of its own, with the given object name and title, no legend, a small title
// font and thin margins.
QChartView* newChartView(QWidget* parent, const QString& name, const QString& title);

void setGradientBackground(QChart* chart, const QColor& from, const QColor& to,
                           GradientFrom direction);
void setLegendShown(QChart* chart, bool shown);

// A line series without point markers or value marks, attached to the chart and its axes.
QLineSeries* addLineSeries(QChart* chart, const QString& name, const QColor& colour,
                           QValueAxis* xAxis, QValueAxis* yAxis);

// A value axis with whole-number labels and an optional title.
QValueAxis* addValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title = {});

// Replaces every point in one call: y = values[i] at x = i, the line in colour.
void fillLine(QLineSeries* series, const std::vector<qint32>& values, const QColor& colour);

// Sets the axis to a whole-number range holding [low, high] with at most maxTicks ticks.
void fitAxis(QValueAxis* axis, qreal low, qreal high, int maxTicks);

}  // namespace chartstyle
