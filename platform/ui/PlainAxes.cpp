/*
 * Draws a chart's axes in place of Qt Charts: an adopted axis is hidden, and its grid, lines,
 * labels and title are shown by plain scene items. Signals from the axis lead to update(), which
 * runs place(); there measure() finds the room an axis wants, layOut() splits area_ into the plot
 * area and the axis boxes, and the items are positioned. area_ comes from Qt Charts' own layout,
 * so when the chart's size, title or legend changes, release() gives the plot area back and the
 * next plotAreaChanged starts again.
 */
#include "platform/ui/PlainAxes.h"

#include <QBarCategoryAxis>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLegend>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

// The sizes and places below are those of Qt Charts 6.4 (its axis layout and label placement),
// so that a chart looks as it did when Qt Charts drew its axes.

namespace chartstyle {

namespace {

constexpr qreal kLabelPadding = 4;  // also the ticks' length
constexpr qreal kTitlePadding = 2;
// Qt Charts shows a text as a text document of margin 0.5, its width the advance and 2.
constexpr qreal kTextMargin = 0.5;
constexpr qreal kExtraWidth = 2;
// Shared by the vertical axes across the chart's width, and separately by the bottom axes across
// its height.
constexpr qreal kMaxAxisShare = 0.4;
const QString kEllipsis = QStringLiteral("...");

// A font's texts measured as Qt Charts measures them.
class Measure {
public:
    explicit Measure(const QFont& font) : metrics_(font), height_(shownHeight(font)) {}

    // The room the text takes, turned by angle degrees about its corner as Qt Charts turns it
    // to size it.
    QRectF box(const QString& text, qreal angle = 0) const {
        // Gives the upright bounds of the turned box: a text of 40 by 16 turned by 90 degrees
        // takes 16 by 40. Only the size is of use to callers, since the turned rectangle no longer
        // starts at 0, 0.
        const QRectF room = upright(text);
        if (angle == 0) return room;
        QTransform turn;
        turn.rotate(angle);
        return turn.mapRect(room);
    }
    // The box of the item that shows the text, before it is turned.
    QRectF upright(const QString& text) const {
        return QRectF(0, 0, metrics_.horizontalAdvance(text) + kExtraWidth, height_);
    }

    // The text, or its longest start with "..." that fits (only "..." when none does); box is
    // what it takes.
    QString fitted(const QString& text, qreal angle, qreal maxWidth, qreal maxHeight,
                   QRectF& taken) const {
        taken = box(text, angle);
        if (taken.width() <= maxWidth && taken.height() <= maxHeight) return text;
        // Drops one character at a time from the end, so "Sales" is tried as "Sale...", then
        // "Sal...", down to "S...". The box is measured again for each try, so taken matches the
        // text returned.
        for (qsizetype keep = text.size() - 1; keep > 0; --keep) {
            const QString shorter = text.left(keep) + kEllipsis;
            taken = box(shorter, angle);
            if (taken.width() <= maxWidth && taken.height() <= maxHeight) return shorter;
        }
        // Returned even when it is larger than the limits; the caller must decide whether to show
        // it.
        taken = box(kEllipsis, angle);
        return kEllipsis;
    }

private:
    // The height of a one-line text item in the font, its margins included; one layout per font
    // for the program's life.
    static qreal shownHeight(const QFont& font) {
        // Laying out a text document is costly and a Measure is made for both fonts of an axis at
        // every pass, so the height is looked up by the font's key and computed once.
        static QHash<QString, qreal> heights;
        const QString key = font.key();
        if (const auto found = heights.constFind(key); found != heights.cend()) return *found;
        QTextDocument document;
        document.setDocumentMargin(kTextMargin);
        document.setDefaultFont(font);
        document.setHtml(QStringLiteral("0"));  // as Qt Charts sets its texts
        const qreal height = document.size().height();
        heights.insert(key, height);
        return height;
    }

    QFontMetricsF metrics_;
    qreal height_;
};

// A value as a value axis's label format writes it (printf-like; empty: as many decimals as
// the tick spacing needs).
QString formatValue(const QString& format, qreal value, int decimals) {
    if (format.isEmpty()) return QString::number(value, 'f', decimals);
    static const QRegularExpression conversion(
        QStringLiteral("%[\\-\\+#\\s\\d\\.\\'lhjztL]*([dicuoxfegXFEG])"));
    const QRegularExpressionMatch match = conversion.match(format);
    // A format without a conversion that the pattern knows gives an empty label; place() skips the
    // text but still draws the tick.
    if (!match.hasMatch()) return {};
    const QByteArray bytes = format.toLatin1();
    const char kind = match.captured(1).at(0).toLatin1();
    if (kind == 'd' || kind == 'i' || kind == 'c')
        return QString::asprintf(bytes.constData(), qint64(value));
    if (kind == 'u' || kind == 'o' || kind == 'x' || kind == 'X')
        return QString::asprintf(bytes.constData(), quint64(value));
    return QString::asprintf(bytes.constData(), value);
}

struct Tick {
    qreal value;
    QString text;
};

// The ticks of a value axis from its low end, each with its label.
std::vector<Tick> valueTicks(const QValueAxis* axis) {
    std::vector<Tick> ticks;
    const qreal low = axis->min();
    const qreal high = axis->max();
    // An empty or reversed range has no ticks. This also keeps the logarithm below and the
    // division by high - low in place() away from zero.
    if (high <= low) return ticks;
    const auto add = [&](qreal value, int count) {
        int decimals = 1;
        if (count > 1) {
            // The decimals follow the size of the tick spacing. From 0 to 1 with 5 ticks the
            // spacing is 0.25, its logarithm rounds down to -1, gap is 1 and the labels get 2
            // decimals; from 0 to 100 the spacing is 25, gap is -1 and the single default decimal
            // stays.
            const int gap = -int(std::floor(std::log10((high - low) / (count - 1))));
            if (gap > 0) decimals = gap + 1;
        }
        ticks.push_back({value, formatValue(axis->labelFormat(), value, decimals)});
    };
    if (axis->tickType() == QValueAxis::TicksFixed) {
        // At least two ticks, so that the division by count - 1 below is never by zero.
        const int count = std::max(axis->tickCount(), 2);
        for (int i = 0; i < count; ++i) add(low + i * (high - low) / (count - 1), count);
        return ticks;
    }
    const qreal step = axis->tickInterval();
    // A step of zero or less would never carry the loop below past the high end.
    if (step <= 0) return ticks;
    const qreal anchor = axis->tickAnchor();
    // The first tick at or above the low end that lies a whole number of steps from the anchor:
    // with anchor 0, step 5 and low 3 the quotient -0.6 rounds down to -1, which gives 5.
    qreal value = anchor - std::floor((anchor - low) / step) * step;
    // The steps add up rounding errors, so a last tick that lands a hair above the high end still
    // counts.
    for (; value <= high || qFuzzyCompare(value, high); value += step)
        add(value, axis->tickCount());
    return ticks;
}

// Lines that share a pen, painted in one call.
struct Stroke {
    QPen pen;
    QList<QLineF> lines;
};

}  // namespace

// Grids below, axis lines and ticks above them, everything under the series as in Qt Charts.
class AxisLines : public QGraphicsItem {
public:
    // The label and title items are children of this item, so they are stacked, moved and deleted
    // with it.
    explicit AxisLines(QGraphicsItem* parent) : QGraphicsItem(parent) { setZValue(2); }

    void set(std::vector<Stroke> strokes, const QRectF& area) {
        // Must come before area_ changes, because the scene still needs the old bounds to clear
        // what was painted there.
        prepareGeometryChange();
        strokes_ = std::move(strokes);
        area_ = area;
        QGraphicsItem::update();
    }
    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        for (const Stroke& stroke : strokes_) {
            // The order of strokes_ is the painting order, so later strokes cover earlier ones.
            painter->setPen(stroke.pen);
            painter->drawLines(stroke.lines);
        }
    }

private:
    std::vector<Stroke> strokes_;
    QRectF area_;
};

struct PlainAxes::Drawn {
    // Becomes null when the axis is deleted; place() then hides the items that are left.
    QPointer<QAbstractAxis> axis;
    // A pool that grows to the largest number of labels shown so far and is reused at each pass.
    // The items belong to the AxisLines item, not to this struct.
    std::vector<QGraphicsSimpleTextItem*> labels;  // the first `used` are shown
    size_t used = 0;
    QGraphicsSimpleTextItem* title = nullptr;
};

namespace {

// Value axes are taken at the left, right and bottom, category axes only at the bottom. adoptAll()
// passes over the others, so Qt Charts goes on drawing them.
bool drawable(const QAbstractAxis* axis) {
    const Qt::Alignment side = axis->alignment();
    if (axis->type() == QAbstractAxis::AxisTypeValue)
        return side == Qt::AlignLeft || side == Qt::AlignRight || side == Qt::AlignBottom;
    return axis->type() == QAbstractAxis::AxisTypeBarCategory && side == Qt::AlignBottom;
}

// One axis as laid out: its texts, the room it asks for, and then its place.
struct Laid {
    PlainAxes::Drawn* drawn = nullptr;
    QAbstractAxis* axis = nullptr;
    bool vertical = false;
    bool categories = false;
    bool labelsShown = false;
    bool titleShown = false;
    std::vector<Tick> ticks;  // of a value axis
    Measure labelFont;
    Measure titleFont;
    // Width is across the axis for a vertical one and height for a horizontal one; the other
    // dimension is how far the end labels stick out past the plot area.
    QSizeF preferred;
    // The same with the texts cut down to "...".
    QSizeF minimum;
    QRectF rect;  // the axis's own box beside the plot area

    explicit Laid(QAbstractAxis* a)
        : axis(a), labelFont(a->labelsFont()), titleFont(a->titleFont()) {}
};

// The room an axis asks for beside the plot area, as Qt Charts' size hints give it: across the
// axis, its labels, ticks and title; along it, how far its end labels reach past the end ticks.
void measure(Laid& laid) {
    // Works from the axis's settings alone and needs no plot area, so it can run before layOut().
    // A hidden axis reports its label, title and font settings as before, which is what makes
    // drawing it here possible.
    QAbstractAxis* axis = laid.axis;
    laid.vertical = axis->orientation() == Qt::Vertical;
    laid.categories = axis->type() == QAbstractAxis::AxisTypeBarCategory;
    laid.labelsShown = axis->labelsVisible();
    laid.titleShown = axis->isTitleVisible() && !axis->titleText().isEmpty();
    // Category axes leave ticks empty; place() works out their positions once the plot area is
    // known.
    if (auto* values = qobject_cast<QValueAxis*>(axis)) laid.ticks = valueTicks(values);
    QStringList texts;
    if (laid.categories) {
        texts = static_cast<QBarCategoryAxis*>(axis)->categories();
    } else {
        for (const Tick& tick : laid.ticks) texts.append(tick.text);
    }
    const qreal angle = axis->labelsAngle();
    // The title across the axis, and its least ("...").
    QSizeF title(0, 0);
    QSizeF leastTitle(0, 0);
    if (laid.titleShown) {
        // A vertical axis shows its title turned, so the text's height becomes the width it needs:
        // a title of 50 by 16 asks for 20 across, padding included, and 50 along.
        const QRectF box = laid.titleFont.upright(axis->titleText());
        const QRectF least = laid.titleFont.upright(kEllipsis);
        title = laid.vertical ? QSizeF(box.height() + 2 * kTitlePadding, box.width())
                              : QSizeF(box.width(), box.height() + 2 * kTitlePadding);
        leastTitle = laid.vertical ? QSizeF(least.height() + 2 * kTitlePadding, least.width())
                                   : QSizeF(least.width(), least.height() + 2 * kTitlePadding);
    }
    const QRectF least = laid.labelFont.box(kEllipsis, angle);
    qreal widest = 0;
    qreal tallest = 0;
    // The end labels are centred on the end ticks, so half of each reaches past the plot area;
    // their boxes are kept apart from the largest ones.
    QRectF first;
    QRectF last;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF box = laid.labelFont.box(texts[i], angle);
        widest = std::max(widest, box.width());
        tallest = std::max(tallest, box.height());
        if (i == 0) first = box;
        last = box;
    }
    if (laid.vertical) {
        laid.minimum =
            laid.labelsShown
                ? QSizeF(least.width() + kLabelPadding + leastTitle.width() + 1, least.height() / 2)
                : QSizeF(leastTitle.width() + 1, 0);
        // For labels up to 30 wide and a title that needs 20, the axis asks for 30 + 4 + 20 + 2 =
        // 56 across. Along the axis it asks for half the height of the taller end label.
        laid.preferred = laid.labelsShown ? QSizeF(widest + kLabelPadding + title.width() + 2,
                                                   std::max(first.height(), last.height()) / 2)
                                          : QSizeF(title.width() + 2, 0);
    } else {
        // Category labels stand between their ticks, inside the plot area, so they need no room
        // past its ends.
        const qreal reach = laid.categories ? 0 : std::max(first.width(), last.width()) / 2;
        laid.minimum = laid.labelsShown
                           ? QSizeF(laid.categories ? 0 : least.width() / 2,
                                    least.height() + kLabelPadding + leastTitle.height() + 1)
                           : QSizeF(0, leastTitle.height() + 1);
        laid.preferred = laid.labelsShown
                             ? QSizeF(reach, tallest + kLabelPadding + title.height() + 1)
                             : QSizeF(0, title.height() + 1);
    }
    // Short labels such as "5" can be narrower than "...", which would leave the preferred size
    // below the minimum.
    laid.preferred = laid.preferred.expandedTo(laid.minimum);
}

// Where the chart's layout puts the plot area and the axes when the axes ask for that room:
// area is what is left for them after the chart's margins, title and legend.
QRectF layOut(std::vector<Laid>& axes, const QRectF& area) {
    // Works in two passes over the axes: the first adds up the room wanted on each side, the
    // second hands out the boxes once the plot area is known. Axes on the same side add up across,
    // while along the side only the largest overhang counts.
    QSizeF left(0, 0), minLeft(0, 0), right(0, 0), minRight(0, 0), bottom(0, 0), minBottom(0, 0),
        extents(0, 0);
    int leftCount = 0, rightCount = 0, bottomCount = 0;
    for (Laid& laid : axes) {
        const QSizeF size = laid.preferred;
        const QSizeF least = laid.minimum;
        switch (laid.axis->alignment()) {
            case Qt::AlignLeft:
                left = QSizeF(left.width() + size.width(), std::max(left.height(), size.height()));
                minLeft = QSizeF(minLeft.width() + least.width(),
                                 std::max(minLeft.height(), least.height()));
                // A vertical axis's end labels overhang the plot area above and below; a bottom
                // axis's overhang it at the left and right. These are kept in extents and widen
                // the neighbouring sides later.
                extents.setHeight(std::max(size.height(), extents.height()));
                ++leftCount;
                break;
            case Qt::AlignRight:
                right =
                    QSizeF(right.width() + size.width(), std::max(right.height(), size.height()));
                minRight = QSizeF(minRight.width() + least.width(),
                                  std::max(minRight.height(), least.height()));
                extents.setHeight(std::max(size.height(), extents.height()));
                ++rightCount;
                break;
            default:
                bottom =
                    QSizeF(std::max(bottom.width(), size.width()), bottom.height() + size.height());
                minBottom = QSizeF(std::max(minBottom.width(), least.width()),
                                   minBottom.height() + least.height());
                extents.setWidth(std::max(size.width(), extents.width()));
                ++bottomCount;
                break;
        }
    }
    // An axis takes at most 40 % of the chart across; a wider one is squeezed.
    qreal leftSqueeze = 1, rightSqueeze = 1, bottomSqueeze = 1;
    const int vertical = leftCount + rightCount;
    // The share is divided among the vertical axes of both sides. With an area 500 wide and one
    // axis at each side, each may take 100; a left axis that wants 150 gets 100 and a squeeze of
    // 0.67, which scales its box in the second pass.
    const qreal vShare = vertical > 0 ? kMaxAxisShare * area.width() / vertical : 0;
    if (leftCount > 0 && left.width() > int(vShare * leftCount)) {
        leftSqueeze = int(vShare * leftCount) / left.width();
        left.setWidth(int(vShare * leftCount));
    }
    if (rightCount > 0 && right.width() > int(vShare * rightCount)) {
        rightSqueeze = int(vShare * rightCount) / right.width();
        right.setWidth(int(vShare * rightCount));
    }
    if (bottomCount > 0) {
        // Together the bottom axes get the whole 40 % of the height, however many they are.
        const int most = int(kMaxAxisShare * area.height() / bottomCount * bottomCount);
        if (bottom.height() > most) {
            bottomSqueeze = most / bottom.height();
            bottom.setHeight(most);
        }
    }
    const qreal minHeight = std::max(minLeft.height(), minRight.height()) + 1;
    const qreal minWidth = minBottom.width() + 1;
    // A side without a wide axis, or without one at all, still leaves room for the half label of
    // the bottom axis that sticks out there.
    left.setWidth(std::max(extents.width(), left.width()));
    right.setWidth(std::max(extents.width(), right.width()));
    // No axis is drawn at the top, so only the upper half of the topmost vertical label needs
    // room.
    const qreal top = std::max(extents.height(), 0.0);
    bottom.setHeight(std::max(extents.height(), bottom.height()));
    // Each side gives up the larger of what its axes take and half of the least extent of the axes
    // that run towards it. In a very small area the result can be invalid, which place() checks.
    const QRectF plot = area.adjusted(
        std::max(left.width(), minWidth / 2), std::max(top, minHeight / 2),
        -std::max(right.width(), minWidth / 2), -std::max(bottom.height(), minHeight / 2));

    // Qt Charts places each axis's box in whole pixels.
    qreal leftOffset = 0, rightOffset = 0, bottomOffset = 0;
    for (Laid& laid : axes) {
        const QSizeF size = laid.preferred;
        switch (laid.axis->alignment()) {
            case Qt::AlignLeft: {
                const qreal width = size.width() * std::min(leftSqueeze, 1.0);
                // The first left axis stands next to the plot area and later ones go further out.
                // The offset is added before placing, because a box is given by its left edge; at
                // the right and bottom it is added after.
                leftOffset += width;
                laid.rect = QRect(int(plot.left() - leftOffset), int(area.top()), int(width),
                                  int(area.bottom()));
                break;
            }
            case Qt::AlignRight: {
                const qreal width = size.width() * std::min(rightSqueeze, 1.0);
                laid.rect = QRect(int(plot.right() + rightOffset), int(area.top()), int(width),
                                  int(area.bottom()));
                rightOffset += width;
                break;
            }
            default: {
                const qreal height = size.height() * std::min(bottomSqueeze, 1.0);
                laid.rect = QRect(int(area.left()), int(plot.bottom() + bottomOffset),
                                  int(area.width()), int(height));
                bottomOffset += height;
                break;
            }
        }
    }
    return plot;
}

// The parent owns the new item. Without a pen the glyphs are only filled with the brush, not
// outlined.
QGraphicsSimpleTextItem* newText(QGraphicsItem* parent) {
    auto* item = new QGraphicsSimpleTextItem(parent);
    item->setPen(Qt::NoPen);
    return item;
}

// Shows text as Qt Charts shows a text item of box `upright` at pos turned by angle about its
// centre: the glyphs inside the margin, at the same place.
void show(QGraphicsSimpleTextItem* item, const QString& text, const QFont& font,
          const QBrush& brush, const QRectF& upright, QPointF pos, qreal angle) {
    // Setting any of these makes the item lay out or repaint itself, so unchanged values are left
    // alone; place() runs again for every small change of an axis.
    if (item->text() != text) item->setText(text);
    if (item->font() != font) item->setFont(font);
    if (item->brush() != brush) item->setBrush(brush);
    const QPointF margin(kTextMargin, kTextMargin);
    // The item starts one margin inside the box, so the origin is taken back by the margin to fall
    // on the box's centre. For a box of 40 by 16 the origin is 19.5, 7.5, which with the item at
    // pos + 0.5 lies at pos + 20, 8.
    item->setTransformOriginPoint(upright.center() - margin);
    item->setRotation(angle);
    item->setPos(pos + margin);
    item->setVisible(true);
}

}  // namespace

PlainAxes* PlainAxes::of(QChart* chart) {
    // A chart has one PlainAxes, made as its child at first use, so it is found again here and
    // dies with the chart.
    if (auto* found = chart->findChild<PlainAxes*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new PlainAxes(chart);
}

void PlainAxes::addAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment alignment) {
    // Comes before the axis is added, because the constructor takes the text items it finds on the
    // chart for the chart's own; an axis title made earlier would be counted among them and never
    // hidden.
    PlainAxes* axes = of(chart);
    // The axis needs its alignment before adoptAll(), since drawable() decides by it.
    chart->addAxis(axis, alignment);
    axes->adoptAll();
}

PlainAxes::PlainAxes(QChart* chart) : QObject(chart), chart_(chart), lines_(new AxisLines(chart)) {
    // The chart's own texts (its title); any text item made later is an axis's title.
    for (QGraphicsItem* item : chart->childItems())
        if (item->type() == QGraphicsTextItem::Type) chartTexts_.append(item);
    // Layout requests are how a change of the title or legend is noticed; a change of size arrives
    // by the signal below.
    chart->installEventFilter(this);
    connect(chart, &QGraphicsWidget::geometryChanged, this, [this] { release(); });
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (fixed_ || plot == set_ || plot.width() < 1 || plot.height() < 1) return;  // set here
        // Laid out by Qt Charts with every drawn axis hidden from it: all but half a pixel on
        // each side is the room for the plot area and the axes.
        area_ = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
        // Remembers what this area was laid out for, so that release() can tell whether a later
        // request changes it.
        frame_ = frame();
        adoptAll();  // an axis added to the chart directly
        update();
    });
}

bool PlainAxes::eventFilter(QObject*, QEvent* event) {
    // The chart still receives the event; this only looks at it first.
    if (event->type() == QEvent::LayoutRequest) release();
    return false;
}

PlainAxes::Frame PlainAxes::frame() const {
    QLegend* legend = chart_->legend();
    // A legend that is hidden or detached takes no room, so it is compared with an empty size and
    // changes to it do not count.
    const bool legendShown = legend->isAttachedToChart() && legend->isVisible();
    return {chart_->size(), chart_->title(), legendShown,
            legendShown ? legend->effectiveSizeHint(Qt::PreferredSize, QSizeF(-1, -1)) : QSizeF()};
}

void PlainAxes::release() {
    // Under a plot area set from outside Qt Charts places neither the title nor the legend: when
    // they or the chart's size change, the chart is laid out as Qt Charts lays it out, and the
    // plot area is set again after. A layout for anything else (an axis's range) leaves it set.
    if (!fixed_ || frame() == frame_) return;
    // Cleared first: while it is set, the plotAreaChanged handler would ignore the area that Qt
    // Charts is about to report.
    fixed_ = false;
    // A null rectangle returns the plot area to Qt Charts' automatic layout; the line after makes
    // that layout run.
    chart_->setPlotArea(QRectF());
    chart_->layout()->invalidate();
}

void PlainAxes::adoptAll() {
    bool added = false;
    for (QAbstractAxis* axis : chart_->axes()) {
        const bool known = std::any_of(drawn_.begin(), drawn_.end(),
                                       [axis](const auto& d) { return d->axis == axis; });
        // An axis that is hidden when first seen is not adopted now; a later call takes it if it
        // has been shown by then.
        if (known || !axis->isVisible() || !drawable(axis)) continue;
        adopt(axis);
        added = true;
    }
    if (added) update();
}

void PlainAxes::adopt(QAbstractAxis* axis) {
    auto drawn = std::make_unique<Drawn>();
    drawn->axis = axis;
    // Listed before it is hidden, so if hiding it leads to another adoptAll(), the axis is already
    // known and is not adopted twice.
    drawn_.push_back(std::move(drawn));
    hiding_ = true;
    axis->setVisible(false);
    hiding_ = false;
    watch(axis);
}

// Whatever changes, the whole chart is placed again, since a wider label on one axis moves the
// plot area and with it the others. A property whose signal is not connected here shows its new
// value only at the next update().
void PlainAxes::watch(QAbstractAxis* axis) {
    const auto again = [this] { update(); };
    connect(axis, &QAbstractAxis::visibleChanged, this,
            [this, axis](bool visible) { onVisibleChanged(axis, visible); });
    connect(axis, &QAbstractAxis::lineVisibleChanged, this, again);
    connect(axis, &QAbstractAxis::linePenChanged, this, again);
    connect(axis, &QAbstractAxis::labelsVisibleChanged, this, again);
    connect(axis, &QAbstractAxis::labelsBrushChanged, this, again);
    connect(axis, &QAbstractAxis::labelsFontChanged, this, again);
    connect(axis, &QAbstractAxis::labelsAngleChanged, this, again);
    connect(axis, &QAbstractAxis::gridVisibleChanged, this, again);
    connect(axis, &QAbstractAxis::gridLinePenChanged, this, again);
    connect(axis, &QAbstractAxis::titleTextChanged, this, again);
    connect(axis, &QAbstractAxis::titleBrushChanged, this, again);
    connect(axis, &QAbstractAxis::titleVisibleChanged, this, again);
    connect(axis, &QAbstractAxis::titleFontChanged, this, again);
    if (auto* values = qobject_cast<QValueAxis*>(axis)) {
        connect(values, &QValueAxis::rangeChanged, this, again);
        connect(values, &QValueAxis::tickCountChanged, this, again);
        connect(values, &QValueAxis::tickIntervalChanged, this, again);
        connect(values, &QValueAxis::tickAnchorChanged, this, again);
        connect(values, &QValueAxis::tickTypeChanged, this, again);
        connect(values, &QValueAxis::labelFormatChanged, this, again);
    } else if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
        connect(categories, &QBarCategoryAxis::categoriesChanged, this, again);
        connect(categories, &QBarCategoryAxis::rangeChanged, this, again);
    }
}

void PlainAxes::onVisibleChanged(QAbstractAxis* axis, bool visible) {
    // Shown again by the program: still drawn here, not by Qt Charts.
    if (hiding_ || !visible) return;
    // An adopted axis thus has isVisible() false whatever the program asked for, so drawing must
    // not depend on it. The flag marks the change as made here, so the signal it raises is
    // ignored.
    hiding_ = true;
    axis->setVisible(false);
    hiding_ = false;
}

// Gives the labels in the order they were placed, from the axis's start, without empty or left-out
// ones, so an index here need not match the tick's index. The items are reused at the next pass.
QList<QGraphicsSimpleTextItem*> PlainAxes::labels(const QAbstractAxis* axis) const {
    QList<QGraphicsSimpleTextItem*> shown;
    for (const auto& drawn : drawn_)
        if (drawn->axis == axis)
            for (size_t i = 0; i < drawn->used; ++i)
                if (drawn->labels[i]->isVisible()) shown.append(drawn->labels[i]);
    return shown;
}

QGraphicsSimpleTextItem* PlainAxes::title(const QAbstractAxis* axis) const {
    for (const auto& drawn : drawn_)
        if (drawn->axis == axis && drawn->title && drawn->title->isVisible()) return drawn->title;
    return nullptr;
}

// Defined here because Drawn is complete only in this file, and deleting the entries of drawn_
// needs its full type.
PlainAxes::~PlainAxes() = default;

void PlainAxes::update() {
    // Placing can raise signals that call update() again. A nested call only leaves a note, and
    // the outer loop then runs another full pass, so place() never runs inside itself and no
    // change is lost.
    if (updating_) {
        again_ = true;
        return;
    }
    updating_ = true;
    do {
        again_ = false;
        place();
    } while (again_);
    updating_ = false;
}

void PlainAxes::place() {
    std::vector<Laid> axes;
    for (const auto& owned : drawn_) {
        Drawn* drawn = owned.get();
        if (!drawn->axis) {
            for (QGraphicsSimpleTextItem* label : drawn->labels) label->setVisible(false);
            drawn->used = 0;
            if (drawn->title) drawn->title->setVisible(false);
            continue;
        }
        // The reference is used only until the next turn of the loop, as emplace_back may move the
        // elements.
        Laid& laid = axes.emplace_back(drawn->axis.data());
        laid.drawn = drawn;
        measure(laid);
    }
    const QRectF area = area_;
    if (area.width() <= 0 || area.height() <= 0) return;  // not laid out yet
    const QRectF plot = layOut(axes, area);
    // With no room left for a plot area the items stay as the last pass left them.
    if (!plot.isValid()) return;
    // Set before setPlotArea(), whose signal would otherwise be taken for a new layout by Qt
    // Charts and overwrite area_ with the smaller plot.
    fixed_ = true;
    set_ = plot;
    if (chart_->plotArea() != plot) chart_->setPlotArea(plot);

    std::vector<Stroke> grids;
    std::vector<Stroke> arrows;
    for (Laid& laid : axes) {
        QAbstractAxis* axis = laid.axis;
        Drawn* drawn = laid.drawn;
        const QRectF& box = laid.rect;
        const Qt::Alignment side = axis->alignment();
        const qreal angle = axis->labelsAngle();

        // The ticks' places along the axis and the labels between or at them.
        std::vector<qreal> places;
        QStringList texts;
        if (laid.categories) {
            auto* categories = static_cast<QBarCategoryAxis*>(axis);
            const QStringList names = categories->categories();
            // A category spans half a unit to each side of its index. With A, B and C shown, low
            // is -0.5, high 2.5 and the range 3, so a plot 300 wide gives each category a step of
            // 100.
            const qreal low = names.indexOf(categories->min()) - 0.5;
            const qreal high = names.indexOf(categories->max()) + 0.5;
            const qreal range = high - low;
            const qreal step = range > 0 ? plot.width() / range : 0;
            // Categories narrower than 2 pixels get neither ticks nor labels.
            if (step >= 2) {
                // Shifts the first tick to the nearest category border; with ends that lie on
                // borders, as here, it is 0.
                const qreal offset = (qRound(low + 0.5) - (low + 0.5)) * step;
                const int count = int(std::floor(range));
                // Two more places than categories: one closes the last category, the other lies
                // past the right end and is dropped when the lines are made. With three categories
                // of 100 that is 0, 100, 200, 300 and 400 from the left.
                for (int i = 0; i < count + 2; ++i)
                    places.push_back(offset + i * step + plot.left());
                const qreal perPixel = range / plot.width();
                for (size_t i = 0; i + 1 < places.size(); ++i) {
                    // The middle of two ticks is turned back into a category index: 150 pixels of
                    // 300 over a range of 3 is 1.5, which rounds down to 1, the second name. The
                    // stretch past the end gives an index above high and so an empty text.
                    const int at = int(std::floor(
                        ((places[i] + places[i + 1]) / 2 - plot.left()) * perPixel + low + 0.5));
                    texts.append(at < high && at >= 0 && at < names.size() ? names[at] : QString());
                }
                // Nothing follows the last tick; the blank keeps texts as long as places.
                texts.append(QString());
            }
        } else {
            const qreal low = static_cast<QValueAxis*>(axis)->min();
            const qreal high = static_cast<QValueAxis*>(axis)->max();
            for (const Tick& tick : laid.ticks) {
                // The range is not empty here, since valueTicks() gives no ticks for one that is.
                // Screen y grows downwards, so a vertical axis counts from the bottom: 2.5 of 0 to
                // 10 on a plot 160 high with its bottom at 200 stands at 160.
                const qreal share = (tick.value - low) / (high - low);
                places.push_back(laid.vertical ? plot.bottom() - share * plot.height()
                                               : plot.left() + share * plot.width());
                texts.append(tick.text);
            }
        }

        Stroke grid{axis->gridLinePen(), {}};
        Stroke arrow{axis->linePen(), {}};
        if (laid.vertical) {
            const qreal x = side == Qt::AlignLeft ? box.right() : box.left();
            arrow.lines.append(QLineF(x, plot.top(), x, plot.bottom()));
        } else {
            arrow.lines.append(QLineF(plot.left(), box.top(), plot.right(), box.top()));
        }
        for (const qreal at : places) {
            if (laid.vertical) {
                // Ticks outside the plot area get no line; their labels are judged separately
                // below.
                if (at < plot.top() || at > plot.bottom()) continue;
                grid.lines.append(QLineF(plot.left(), at, plot.right(), at));
                arrow.lines.append(side == Qt::AlignLeft
                                       ? QLineF(box.right() - kLabelPadding, at, box.right(), at)
                                       : QLineF(box.left(), at, box.left() + kLabelPadding, at));
            } else {
                if (at < plot.left() || at > plot.right()) continue;
                grid.lines.append(QLineF(at, plot.top(), at, plot.bottom()));
                arrow.lines.append(QLineF(at, box.top(), at, box.top() + kLabelPadding));
            }
        }
        if (laid.categories && !places.empty()) {
            // Ticks may miss the very edges through rounding, so the grid of a category axis is
            // closed at both sides.
            grid.lines.append(QLineF(plot.right(), plot.top(), plot.right(), plot.bottom()));
            grid.lines.append(QLineF(plot.left(), plot.top(), plot.left(), plot.bottom()));
        }
        if (axis->isGridLineVisible()) grids.push_back(std::move(grid));
        if (axis->isLineVisible()) arrows.push_back(std::move(arrow));

        // The title, outermost, centred on the plot area.
        qreal room = (laid.vertical ? box.width() : box.height()) - kLabelPadding;
        if (laid.titleShown) {
            // Made at the first title and then kept, hidden while there is none.
            if (!drawn->title) drawn->title = newText(lines_);
            room -= 2 * kTitlePadding;
            // Set aside so that the title, however long, leaves the labels room for at least
            // "...".
            const qreal least = laid.vertical ? laid.labelFont.upright(kEllipsis).width()
                                              : laid.labelFont.upright(kEllipsis).height();
            QRectF taken;
            // The vertical title is measured at 90 degrees and shown at 270; both take the same
            // room, and at 270 it reads upwards.
            const QString text = laid.vertical
                                     ? laid.titleFont.fitted(axis->titleText(), 90, room - least,
                                                             plot.height(), taken)
                                     : laid.titleFont.fitted(axis->titleText(), 0, plot.width(),
                                                             room - least, taken);
            const QRectF upright = laid.titleFont.upright(text);
            QPointF pos;
            if (laid.vertical) {
                // The item turns about its centre, so its corner is found from where the centre
                // must be. A title of 60 by 16 at a box starting at 0 gets x = -20, its centre is
                // at 10, and once turned it covers 2 to 18.
                const qreal x =
                    side == Qt::AlignLeft
                        ? box.left() - upright.width() / 2 + upright.height() / 2 + kTitlePadding
                        : box.right() - upright.width() / 2 - upright.height() / 2 - kTitlePadding;
                pos = QPointF(x, plot.center().y() - upright.center().y());
            } else {
                pos = QPointF(plot.center().x() - upright.center().x(),
                              box.bottom() - upright.height() - kTitlePadding);
            }
            show(drawn->title, text, axis->titleFont(), axis->titleBrush(), upright, pos,
                 laid.vertical ? 270 : 0);
            // What is left is the most the labels may take across the axis.
            room -= upright.height();
        } else if (drawn->title) {
            drawn->title->setVisible(false);
        }

        // The labels, from the axis's start; one that would overlap the one before, or stand
        // past the axis's box, is left out as Qt Charts leaves it out.
        size_t used = 0;
        if (laid.labelsShown && !places.empty()) {
            const qreal across = laid.vertical ? box.height() : box.width();
            // The longest a label may be along the axis: a box of 400 with 5 places gives 80 each,
            // less 4 of padding at both ends, so 72.
            const qreal each = across / qreal(places.size()) - 2 * kLabelPadding;
            // The edge of the last label shown. Vertical labels go upwards from the bottom, so
            // there it falls; along the bottom it rises.
            qreal reached = laid.vertical ? box.bottom() : 0;
            for (size_t i = 0; i < places.size() && i < size_t(texts.size()); ++i) {
                if (texts[i].isEmpty()) continue;
                QRectF taken;
                const QString text =
                    laid.vertical ? laid.labelFont.fitted(texts[i], angle, room, each, taken)
                                  : laid.labelFont.fitted(texts[i], angle, each, room, taken);
                const QRectF upright = laid.labelFont.upright(text);
                const QPointF centre = upright.center();
                // How much the box changes when turned. As the turn is about the centre, each
                // visible edge moves by half of it: a label of 40 by 16 at 90 degrees has a
                // difference of -24 in height, so y is box.top() + 12 + 4, and the turned text
                // starts 4 below the axis line.
                const qreal heightDiff = upright.height() - taken.height();
                const qreal widthDiff = upright.width() - taken.width();
                QPointF pos;
                bool hide = false;
                if (laid.vertical) {
                    pos =
                        QPointF(side == Qt::AlignLeft
                                    ? box.right() - upright.width() + widthDiff / 2 - kLabelPadding
                                    : box.left() + kLabelPadding - widthDiff / 2,
                                places[i] - centre.y());
                } else {
                    pos =
                        QPointF(places[i] - centre.x(), box.top() - heightDiff / 2 + kLabelPadding);
                    if (laid.categories && i + 1 < places.size()) {
                        // A category cut by the edge of the plot area centres its label in the
                        // part that shows, or loses it when that part is too narrow for the text.
                        const qreal from = std::max(places[i], plot.left());
                        const qreal to = std::min(places[i + 1], plot.right());
                        const qreal width = to - from;
                        if (width < taken.width() && (from == plot.left() || to == plot.right()))
                            hide = true;
                        else
                            pos.setX(from + width / 2 - centre.x());
                    }
                }
                // Rounded before the tests below, so that they judge the place where the label
                // will really stand.
                pos = pos.toPoint();
                if (laid.vertical) {
                    // With the last label's top at 100, one of height 16 at 90 would reach down to
                    // 106 and is left out.
                    hide = hide || pos.y() + taken.height() > reached ||
                           pos.y() + heightDiff / 2 - 1 > box.bottom() ||
                           pos.y() + heightDiff / 2 < box.top() - 1;
                    // Only a label that is shown moves the mark; one left out does not block the
                    // next.
                    if (!hide) reached = pos.y();
                } else {
                    // Overlap counts here only for a bare "...", as other texts were already
                    // fitted to their share of the axis.
                    hide = hide || (pos.x() < reached && text == kEllipsis) ||
                           pos.x() + widthDiff / 2 < box.left() - 1 ||
                           pos.x() + widthDiff / 2 - 1 > box.right();
                    if (!hide) reached = taken.width() + pos.x();
                }
                if (hide) continue;
                // A left-out label takes no item, so the first `used` items of the pool are the
                // ones shown.
                if (used == drawn->labels.size()) drawn->labels.push_back(newText(lines_));
                show(drawn->labels[used], text, axis->labelsFont(), axis->labelsBrush(), upright,
                     pos, angle);
                ++used;
            }
        }
        // Hides items left from a pass with more labels: after 6 labels, a pass with 4 hides the
        // last two.
        for (size_t i = used; i < drawn->labels.size(); ++i) drawn->labels[i]->setVisible(false);
        drawn->used = used;
    }
    // Appended after the grids of all the axes, so no grid line crosses over an axis line.
    for (Stroke& stroke : arrows) grids.push_back(std::move(stroke));
    // The bounds cover the whole chart, because the strokes lie both in the plot area and in the
    // axis boxes around it.
    lines_->set(std::move(grids), QRectF(QPointF(0, 0), chart_->size()));
    // Runs at the end of each completed pass, since a change to an axis's title can bring Qt
    // Charts' own item back.
    hideQtTitles();
}

// The titles drawn here are simple text items, a different type, and children of lines_ rather
// than of the chart, so this search does not touch them.
void PlainAxes::hideQtTitles() {
    // Qt Charts shows an axis's title item when the title is shown, hidden axis or not.
    for (QGraphicsItem* item : chart_->childItems())
        if (item->type() == QGraphicsTextItem::Type && item->isVisible() &&
            !chartTexts_.contains(item))
            item->setVisible(false);
}

}  // namespace chartstyle
