#pragma once

#include <QAbstractAxis>
#include <QChart>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsSimpleTextItem;

namespace chartstyle {

class AxisLines;

// A chart's axes drawn here rather than by Qt Charts, which lays every label and title out as a
// rich-text document each time a range changes: that was most of a chart's refill. The axes stay
// the chart's (series are attached to them, ranges and ticks are theirs) but are hidden from Qt
// Charts; their line, ticks, grid, labels and title are drawn as Qt Charts draws them, the texts
// as plain text, and the plot area is set to leave them the room Qt Charts would. Left, right and
// bottom value axes and bottom bar-category axes are drawn; others, and axes hidden when they
// are added, are left to Qt Charts. A drawn axis reports isVisible() false, since Qt Charts is
// told so; it is drawn for as long as the chart has it.
class PlainAxes : public QObject {
    Q_OBJECT

public:
    struct Drawn;  // one axis drawn here

    ~PlainAxes() override;

    // The chart's plain axes, made on first use (best when the chart is made, before it has
    // axes) and owned by the chart.
    static PlainAxes* of(QChart* chart);

    // Adds the axis to the chart and draws it, and any axis added before without this, from now
    // on.
    static void addAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment alignment);

    // The labels shown now along the axis, in order from its start, and its title (none when it
    // shows none); nothing for an axis not drawn here.
    QList<QGraphicsSimpleTextItem*> labels(const QAbstractAxis* axis) const;
    QGraphicsSimpleTextItem* title(const QAbstractAxis* axis) const;

    // Draws every shown axis of the chart not drawn yet.
    void adoptAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PlainAxes(QChart* chart);
    void adopt(QAbstractAxis* axis);
    void watch(QAbstractAxis* axis);
    void onVisibleChanged(QAbstractAxis* axis, bool visible);
    // Places everything again from the axes' state and the chart's size.
    void update();
    void place();
    // Lets Qt Charts lay the chart out on its own next.
    void release();
    void hideQtTitles();

    QChart* chart_;
    AxisLines* lines_;
    std::vector<std::unique_ptr<Drawn>> drawn_;
    bool hiding_ = false;  // while this hides an axis from Qt Charts
    bool updating_ = false;
    bool again_ = false;  // asked to update while updating
    bool fixed_ = false;  // the plot area is set here
    // What Qt Charts lays out around the plot area: the chart's size, title and legend.
    struct Frame {
        QSizeF size;
        QString title;
        bool legend = false;
        QSizeF legendSize;
        bool operator==(const Frame&) const = default;
    };
    Frame frame() const;

    Frame frame_;  // at the last layout by Qt Charts
    QRectF set_;   // the plot area set last
    QRectF area_;  // for the plot area and the axes, as the chart's layout leaves it
    QList<QGraphicsItem*> chartTexts_;
};

}  // namespace chartstyle
