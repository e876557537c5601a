#pragma once

#include <QWidget>

#include "replay/Replay.h"

// The strip under a replay's field: the waves as bands, a tick for each capture (green) and
// miss (red), the rolling actions per second as a curve, and the playhead. A press or a drag
// anywhere on it seeks there.
class ReplayTimeline : public QWidget {
    Q_OBJECT
public:
    explicit ReplayTimeline(QWidget* parent = nullptr);

    void setReplay(const replay::Replay* replay);
    void setPosition(qint64 ms);
    qint64 position() const { return position_; }
    // The game's time at a point of the strip, and back.
    qint64 timeAtX(int x) const;
    int xOfTime(qint64 ms) const;

signals:
    void seekRequested(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const replay::Replay* replay_ = nullptr;
    qint64 position_ = 0;
    std::vector<QPointF> curve_;  // actions per second, x in ms
    qint32 curveTop_ = 1;
};
