#pragma once

#include <QPixmap>
#include <QWidget>

#include "replay/Replay.h"

// The playing field of a replay at one moment: the targets up then, each press's mark fading,
// the line from a capture's press to its target's centre with the distance and the reaction, and
// the aim path's last half second as a fading trail.
class ReplayField : public QWidget {
    Q_OBJECT
public:
    explicit ReplayField(QWidget* parent = nullptr);

    void showFrame(replay::Frame frame);
    const replay::Frame& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    replay::Frame frame_;
    QPixmap orb_;
};
