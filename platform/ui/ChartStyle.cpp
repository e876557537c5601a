/*
 * Builds the charts' views, backgrounds, lines, bars and axes on Qt Charts. A caller makes a view
 * first, then adds axes to its chart, and then the line series that attach to them. A fitted axis
 * is prepared once by setFittedTicks; after that fitAxis changes just its step and range whenever
 * the data change, and relies on the tick type and anchor set before. Series and axes belong to
 * their chart, and the chart to its view, so the returned pointers own nothing.
 */
#include "platform/ui/ChartStyle.h"

#include <QBarSeries>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "platform/ui/PlainAxes.h"

namespace chartstyle {

namespace {

const QColor kGradientFrom(0x63, 0xB1, 0xB1);

// The smallest of 1, 2, 5, 10, 20, 50 ... that splits span into at most parts steps.
qreal niceStep(qreal span, int parts) {
    // The step each part would need; at least one part is assumed, so parts of 0 cannot divide by
    // zero. For a span of 300 in 10 parts raw is 30: step goes from 1 to 10, 20 is too small, and
    // 50 is returned. The result is never below 1, which suits whole-number labels.
    const qreal raw = span / std::max(parts, 1);
    qreal step = 1;
    while (step < raw) {
        if (step * 2 >= raw) return step * 2;
        if (step * 5 >= raw) return step * 5;
        step *= 10;
    }
    return step;
}

}  // namespace

QChartView* newChartView(QWidget* parent, const QString& name, const QString& title,
                         const QMargins& margins) {
    auto* chart = new QChart();
    if (!title.isEmpty()) chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(margins);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setAnimationOptions(QChart::NoAnimation);
    setLegendShown(chart, false);
    PlainAxes::of(chart);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

void setGradientBackground(QChart* chart, GradientFrom direction, qreal radius) {
    // Qt's gradient subclasses add no data of their own, so assigning one to the base class loses
    // nothing.
    QGradient gradient;
    if (direction == GradientFrom::Centre) {
        // Over the chart's bounding box, so the rings follow its shape.
        gradient = QRadialGradient(0.5, 0.5, radius);
    } else {
        gradient = QLinearGradient(0, 0, 1, 0);
    }
    // Coordinates now run from 0 to 1 over the filled shape, so the background follows a resize. A
    // corner lies about 0.707 from the centre, which the default radius of 0.71 just covers.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, kGradientFrom);
    gradient.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(QBrush(gradient));
    chart->setBackgroundPen(Qt::NoPen);
}

void setLegendShown(QChart* chart, bool shown) {
    chart->legend()->setVisible(shown);
}

QLineSeries* addLineSeries(QChart* chart, const QString& name, const QString& title,
                           const QColor& colour, QValueAxis* xAxis, QValueAxis* yAxis,
                           qreal width) {
    auto* series = new QLineSeries();
    series->setObjectName(name);
    series->setName(title);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    if (width > 0) {
        series->setPen(QPen(colour, width));
    } else {
        series->setColor(colour);
    }
    // The series must be in the chart before an axis can be attached, and the axes must have been
    // added to the same chart.
    chart->addSeries(series);
    if (xAxis) series->attachAxis(xAxis);
    if (yAxis) series->attachAxis(yAxis);
    return series;
}

QValueAxis* addValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
    auto* axis = new QValueAxis();
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    axis->setTitleVisible(!title.isEmpty());
    // Drawn with plain-text labels, not laid out as rich text by Qt Charts.
    PlainAxes::addAxis(chart, axis, alignment);
    return axis;
}

QValueAxis* valueAxis(const QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    // Looks at the first axis alone: one of another kind gives nullptr, even if a value axis
    // follows it.
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

void setFittedTicks(QValueAxis* axis) {
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0 and not from the start of the range, so the room fitAxis adds does
    // not shift them.
    axis->setTickAnchor(0);
    axis->setTickInterval(1);
    axis->setMinorTickCount(0);
    axis->setRange(0, 1);
}

void fillLine(QLineSeries* series, const std::vector<qint32>& values, const QColor& colour) {
    QList<QPointF> points;
    points.reserve(qsizetype(values.size()));
    for (size_t i = 0; i < values.size(); ++i) points.append(QPointF(qreal(i), values[i]));
    series->setColor(colour);
    // One replace makes the chart update once instead of for each point; empty values leave an
    // empty line.
    series->replace(points);
}

void fitAxis(QValueAxis* axis, qreal low, qreal high, int maxTicks) {
    // A flat or reversed range becomes one unit long, so the step and the range below are never
    // zero.
    if (high <= low) high = low + 1;
    const qreal step = niceStep(high - low, maxTicks);
    // Rounded outward to multiples of the step: 3 to 47 with maxTicks 5 gives step 10, from 0 and
    // to 50, and with the room a range of -2 to 52.
    const qreal from = std::floor(low / step) * step;
    const qreal to = std::ceil(high / step) * step;
    axis->setTickInterval(step);
    // A little room beyond the outer ticks, which stay where they are: a line along the lowest
    // or the highest value, and a line's first and last point, are drawn whole, not cut in half
    // by the plot's edge.
    const qreal room = (to - from) * 0.04;
    axis->setRange(from - room, to + room);
}

QValueAxis* addFittedAxis(QChart* chart, Qt::Alignment alignment, const QFont& labelsFont,
                          const QFont& titleFont, const QString& title) {
    QValueAxis* axis = addValueAxis(chart, alignment, title);
    axis->setLabelsFont(labelsFont);
    axis->setTitleFont(titleFont);
    setFittedTicks(axis);
    return axis;
}

BarChart newBarChart(QWidget* parent, const QString& name, const QMargins& margins,
                     Qt::Orientation bars, const QString& seriesName, const QString& barsName,
                     qreal barWidth) {
    BarChart made;
    made.view = newChartView(parent, name, QString(), margins);
    if (bars == Qt::Vertical) {
        made.series = new QBarSeries();
    } else {
        made.series = new QHorizontalBarSeries();
    }
    made.series->setObjectName(seriesName);
    made.series->setBarWidth(barWidth);
    made.bars = new QBarSet(QString());
    made.bars->setObjectName(barsName);
    made.series->append(made.bars);
    // The chart takes the series, which already owns the set. No axes are attached here.
    made.view->chart()->addSeries(made.series);
    return made;
}

}  // namespace chartstyle
