/*
 * Draws the strip of a replay and turns mouse positions into times. setReplay samples the actions
 * curve once, so that paintEvent only has to scale stored points. timeAtX and xOfTime map between
 * pixels and milliseconds inside the same side margins. A click or drag only emits seekRequested;
 * the playhead moves when setPosition is called.
 */
#include "replay/ui/ReplayTimeline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

namespace {

constexpr int kMargin = 4;
constexpr qint64 kCurveStepMsecs = 250;

}  // namespace

ReplayTimeline::ReplayTimeline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReplayTimeline"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void ReplayTimeline::setReplay(const replay::Replay* replay) {
    // The replay is only borrowed: it has to stay alive until another call replaces it.
    replay_ = replay;
    curve_.clear();
    // Starting at 1 keeps the division by curveTop_ in paintEvent defined when no action occurs.
    curveTop_ = 1;
    if (replay_)
        for (qint64 t = 0; t <= replay_->lengthMs(); t += kCurveStepMsecs) {
            const qint32 n = replay_->actionsAt(t);
            curve_.push_back(QPointF(double(t), double(n)));
            curveTop_ = std::max(curveTop_, n);
        }
    update();
}

void ReplayTimeline::setPosition(qint64 ms) {
    if (ms == position_) return;
    position_ = ms;
    update();
}

qint64 ReplayTimeline::timeAtX(int x) const {
    const qint64 length = replay_ ? replay_->lengthMs() : 0;
    const int span = std::max(1, width() - 2 * kMargin);
    // Width 208 leaves a span of 200, so x = 104 in a game of 60000 ms gives 100 * 60000 / 200 =
    // 30000. The clamp holds a drag beyond the strip to the game's ends.
    return std::clamp<qint64>(qint64(x - kMargin) * length / span, 0, length);
}

int ReplayTimeline::xOfTime(qint64 ms) const {
    const qint64 length = replay_ ? std::max<qint64>(1, replay_->lengthMs()) : 1;
    return kMargin + int(ms * (width() - 2 * kMargin) / length);
}

void ReplayTimeline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!replay_) return;
    const int h = height();
    const QRect bands(0, 2, width(), h - 16);
    p.setFont(platform::pixelFont(10));
    for (const replay::WaveBand& b : replay_->waves()) {
        const QRect r(QPoint(xOfTime(b.fromMs), bands.top()),
                      QPoint(xOfTime(b.toMs), bands.bottom()));
        p.fillRect(r, b.wave % 2 ? QColor(0x10, 0x28, 0x50) : QColor(0x18, 0x34, 0x68));
        p.setPen(platform::kAqua);
        p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(b.wave));
    }
    // The actions per second, scaled to the busiest moment.
    if (curve_.size() > 1) {
        QPainterPath path;
        for (size_t i = 0; i < curve_.size(); ++i) {
            // With h = 56 the bands are 40 high and the peak rises 28, leaving 12 at the top for
            // the wave numbers.
            const QPointF pt(xOfTime(qint64(curve_[i].x())),
                             bands.bottom() - curve_[i].y() * (bands.height() - 12) / curveTop_);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xFF, 0xD0, 0x40), 1));
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    const int tickTop = h - 13;
    for (const replay::Press& press : replay_->presses()) {
        p.setPen(press.isCapture() ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x30, 0x30));
        const int x = xOfTime(press.timeMs);
        // Captures take the upper part of the tick row and misses the lower: with h = 56, y 43 to
        // 48 and 49 to 54.
        p.drawLine(x, press.isCapture() ? tickTop : tickTop + 6, x,
                   press.isCapture() ? tickTop + 5 : h - 2);
    }
    const int x = xOfTime(position_);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(x, 0, x, h);
}

void ReplayTimeline::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit seekRequested(timeAtX(event->position().toPoint().x()));
}

void ReplayTimeline::mouseMoveEvent(QMouseEvent* event) {
    // button() is NoButton in a move event, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        emit seekRequested(timeAtX(event->position().toPoint().x()));
}
