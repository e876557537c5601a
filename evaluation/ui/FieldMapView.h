#pragma once

#include <QPoint>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "evaluation/GameAnalysis.h"
#include "game/GameEvents.h"

// The tab "Map" of the statistics window: the playing field of the last game, scaled to fit,
// with every capture as a dot coloured by its reaction (green fast, yellow, red slow), every
// miss as a cross and, beneath them, a coarse grid of cells shaded by their misses and slow
// captures, so that the part of the field that costs the player shows.
class FieldMapView : public QWidget {
    Q_OBJECT
public:
    explicit FieldMapView(QWidget* parent = nullptr);

    void showGame(const game::GameEvents& events, const evaluation::GameAnalysis& analysis);

    struct Dot {
        QPoint at;  // on the field
        qint32 reactionMs = 0;
        double shade = 0;  // 0 fast .. 1 slow (evaluation::reactionShade)
    };
    const std::vector<Dot>& dots() const { return dots_; }
    const std::vector<QPoint>& crosses() const { return crosses_; }
    const evaluation::FieldMap& heat() const { return map_; }

    // The colour of a capture of that shade.
    static QColor dotColour(double shade);
    // Where the field is drawn in the widget, and where a point of the field lands.
    QRectF fieldRect() const;
    QPointF toWidget(QPoint fieldPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Its texts are painted, so a change of language paints it again.
    void changeEvent(QEvent* event) override;

private:
    void paintHeat(QPainter& p) const;
    void paintLegend(QPainter& p) const;

    std::vector<Dot> dots_;
    std::vector<QPoint> crosses_;
    evaluation::FieldMap map_;
    qint32 fastMs_ = 0, slowMs_ = 0;  // the 10th and 90th percentiles the shades run between
};
