/*
 * Draws a finished game's captures and misses on a scaled picture of the playing field. showGame
 * copies what the painting needs, and each paint works from these copies, so the game's events
 * need not outlive the call. fieldRect alone decides scale and position; toWidget and paintHeat
 * derive theirs from it, which keeps dots, crosses and cells aligned at any widget size. Painting
 * goes from the heat up through dots and crosses to the frame and the legend.
 */
#include "evaluation/ui/FieldMapView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

namespace {

using platform::kAqua;
using platform::kHeat;
using platform::kLime;

// Room for the caption above the field and the legend below it.
constexpr int kCaptionHeight = 20;
constexpr int kLegendHeight = 24;
constexpr int kMargin = 4;
constexpr qreal kDotRadius = 3;
constexpr qreal kCrossArm = 4;

// The map's texts are drawn in the language of the moment: a change of language repaints it.
QString translated(const char* source) {
    // The context must be the one given to QT_TRANSLATE_NOOP where the text is written, or the
    // lookup finds no translation.
    return QCoreApplication::translate("Statistic", source);
}

void drawCross(QPainter& p, QPointF at) {
    p.drawLine(at + QPointF(-kCrossArm, -kCrossArm), at + QPointF(kCrossArm, kCrossArm));
    p.drawLine(at + QPointF(-kCrossArm, kCrossArm), at + QPointF(kCrossArm, -kCrossArm));
}

}  // namespace

FieldMapView::FieldMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabMap"));
    platform::setColours(this, kLime, platform::kBlack);
    setFont(platform::pixelFont(11));
    setMinimumSize(200, 160);
    // Gives the painting and fieldRect a map to read before the first showGame.
    map_ = evaluation::fieldMap({}, {});
}

// Replaces the game shown. Both arguments must belong to the same game, since the dots are shaded
// against the percentiles in analysis.
void FieldMapView::showGame(const game::GameEvents& events,
                            const evaluation::GameAnalysis& analysis) {
    dots_.clear();
    dots_.reserve(events.captures.size());
    for (const game::Capture& c : events.captures)
        dots_.push_back(
            {c.at, c.reactionMs, evaluation::reactionShade(c.reactionMs, analysis.reactions)});
    crosses_.clear();
    crosses_.reserve(events.misses.size());
    for (const game::Miss& m : events.misses) crosses_.push_back(m.at);
    map_ = analysis.map;
    fastMs_ = analysis.reactions.p10Ms;
    slowMs_ = analysis.reactions.p90Ms;
    update();
}

QColor FieldMapView::dotColour(double shade) {
    // The hue runs from a third of the colour circle down to 0: shade 0 gives 1/3, green; 0.5
    // gives 1/6, yellow; 1 gives 0, red.
    return QColor::fromHsvF(float((1 - std::clamp(shade, 0.0, 1.0)) / 3), 1, 1).toRgb();
}

QRectF FieldMapView::fieldRect() const {
    const QRectF room(kMargin, kCaptionHeight, width() - 2 * kMargin,
                      height() - kCaptionHeight - kLegendHeight);
    // The smaller ratio keeps the field's proportions: a field of 400 x 300 in a room of 200 x 100
    // gets min(0.5, 0.333), is about 133 wide and is centred with 33 free on either side. The 0
    // stops a widget too low for caption and legend from giving a negative size.
    const qreal scale =
        std::max(0.0, std::min(room.width() / map_.fieldWidth, room.height() / map_.fieldHeight));
    const QSizeF size(map_.fieldWidth * scale, map_.fieldHeight * scale);
    return QRectF(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                  size.height());
}

QPointF FieldMapView::toWidget(QPoint fieldPoint) const {
    const QRectF field = fieldRect();
    // Width and height share one scale, so the width is enough to recover it.
    const qreal scale = field.width() / map_.fieldWidth;
    return field.topLeft() + QPointF(fieldPoint) * scale;
}

void FieldMapView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) update();
}

void FieldMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), platform::kBlack);
    p.setPen(kLime);
    p.drawText(
        QRectF(kMargin, 0, width() - 2 * kMargin, kCaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
        translated(QT_TRANSLATE_NOOP("Statistic", "Поле %1 × %2 пкс:  захватов %3,  промахов %4"))
            .arg(map_.fieldWidth)
            .arg(map_.fieldHeight)
            .arg(dots_.size())
            .arg(crosses_.size()));

    paintHeat(p);
    const QRectF field = fieldRect();
    p.setRenderHint(QPainter::Antialiasing);
    // Widened by a cross's arm, so that a mark on the field's edge shows whole while marks further
    // out are cut off.
    p.setClipRect(field.adjusted(-kCrossArm, -kCrossArm, kCrossArm, kCrossArm));
    p.setPen(Qt::NoPen);
    for (const Dot& d : dots_) {
        p.setBrush(dotColour(d.shade));
        p.drawEllipse(toWidget(d.at), kDotRadius, kDotRadius);
    }
    // Crosses over the dots: a miss beside a capture still shows.
    p.setPen(QPen(platform::kWhite, 1.5));
    for (const QPoint& at : crosses_) drawCross(p, toWidget(at));
    // The legend lies below the field and would be clipped away otherwise.
    p.setClipping(false);
    p.setPen(platform::kMapFrame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);
    paintLegend(p);
}

// The cells, shaded by their heat and numbered, and the lines between them.
void FieldMapView::paintHeat(QPainter& p) const {
    const QRectF field = fieldRect();
    const qreal scale = field.width() / map_.fieldWidth;
    // A cell's rectangle from field units to widget coordinates, by the same mapping as toWidget.
    const auto cellAt = [&](int column, int row) {
        const QRect cell = map_.cellRect(column, row);
        return QRectF(field.topLeft() + QPointF(cell.topLeft()) * scale,
                      QSizeF(cell.size()) * scale);
    };
    p.setFont(platform::pixelFont(9));
    for (int row = 0; row < map_.rows; ++row) {
        for (int column = 0; column < map_.columns; ++column) {
            // With hottest at 0 each cell counts as cold and is skipped, which also keeps the
            // division below from dividing by 0.
            const qint32 heat = map_.hottest > 0 ? map_.heat(column, row) : 0;
            if (heat == 0) continue;
            QColor fill = kHeat;
            // From just above 40, so that a faint cell still shows, to 190 for the hottest: heat 2
            // of 5 gives 40 + 300 / 5 = 100. Multiplying first keeps the integer division from
            // yielding 0.
            fill.setAlpha(40 + 150 * heat / map_.hottest);
            const QRectF at = cellAt(column, row);
            p.fillRect(at, fill);
            p.setPen(platform::kHeatText);
            p.drawText(at.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(heat));
        }
    }
    // Back from the small font of the cell numbers: paintLegend measures its texts with font() and
    // would space them wrongly if the painter used another.
    p.setFont(font());
    QVector<QLineF> lines;
    // Starts at 1 because the outer edges belong to the frame that paintEvent draws.
    for (int column = 1; column < map_.columns; ++column) {
        const qreal x = cellAt(column, 0).left();
        lines.append(QLineF(x, field.top(), x, field.bottom()));
    }
    for (int row = 1; row < map_.rows; ++row) {
        const qreal y = cellAt(0, row).top();
        lines.append(QLineF(field.left(), y, field.right(), y));
    }
    p.setPen(QPen(platform::kMapGrid, 1));
    p.drawLines(lines);
}

void FieldMapView::paintLegend(QPainter& p) const {
    const qreal y = height() - kLegendHeight / 2.0;
    qreal x = kMargin + 2;
    const QFontMetricsF metrics(font());
    auto text = [&](const QString& s, const QColor& colour) {
        p.setPen(colour);
        // drawText takes the baseline here, so half the ascent below the middle line y centres the
        // text. x then moves past it, and the legend's parts follow each other from left to right.
        p.drawText(QPointF(x, y + metrics.ascent() / 2 - 1), s);
        x += metrics.horizontalAdvance(s) + 6;
    };
    // Without captures there are no percentiles to quote, so the words stand without figures.
    const bool reactions = !dots_.empty();
    text(reactions ? translated(QT_TRANSLATE_NOOP("Statistic", "быстро %1 мс")).arg(fastMs_)
                   : translated(QT_TRANSLATE_NOOP("Statistic", "быстро")),
         kAqua);
    // The gradient's ends are in widget coordinates and must match the 80 wide bar drawn below.
    // Its stops come from dotColour, so the legend follows any change to the dots' colours.
    QLinearGradient shades(x, 0, x + 80, 0);
    for (const qreal at : {0.0, 0.5, 1.0}) shades.setColorAt(at, dotColour(at));
    p.setPen(Qt::NoPen);
    p.setBrush(shades);
    p.drawRect(QRectF(x, y - 4, 80, 8));
    x += 86;
    text(reactions ? translated(QT_TRANSLATE_NOOP("Statistic", "%1 мс медленно")).arg(slowMs_)
                   : translated(QT_TRANSLATE_NOOP("Statistic", "медленно")),
         kAqua);
    x += 10;
    p.setPen(QPen(platform::kWhite, 1.5));
    drawCross(p, QPointF(x + kCrossArm, y));
    x += 2 * kCrossArm + 5;
    text(translated(QT_TRANSLATE_NOOP("Statistic", "промах")), kAqua);
    x += 10;
    QColor heat = kHeat;
    // A sample from within the 40 to 190 range that paintHeat uses.
    heat.setAlpha(160);
    p.setPen(QPen(platform::kMapGrid, 1));
    p.setBrush(heat);
    p.drawRect(QRectF(x, y - 6, 14, 12));
    x += 20;
    text(translated(QT_TRANSLATE_NOOP("Statistic", "промахи и медленные захваты в клетке")), kAqua);
}
