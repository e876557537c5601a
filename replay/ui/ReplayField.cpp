/*
 * Paints one moment of a replay on a widget of fixed size. showFrame stores the frame and asks for
 * a repaint, and paintEvent draws from that stored frame alone. Later layers cover earlier ones:
 * black ground, targets, aim trail, then the press marks with their capture notes.
 */
#include "replay/ui/ReplayField.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "game/Field.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"

namespace {

const QColor kCaptureColour(0x00, 0xFF, 0x00);
const QColor kMissColour(0xFF, 0x30, 0x30);
const QColor kTrailColour(0xFF, 0xFF, 0xFF);

// The strength is clamped because setAlphaF takes only 0 to 1; c is a copy, so the shared
// constants keep their colour.
QColor faded(QColor c, double strength) {
    c.setAlphaF(float(std::clamp(strength, 0.0, 1.0)));
    return c;
}

}  // namespace

ReplayField::ReplayField(QWidget* parent)
    : QWidget(parent), orb_(platform::loadPicture("orb.png")) {
    setObjectName(QStringLiteral("ReplayField"));
    setFixedSize(game::kFieldWidth, game::kFieldHeight);
    // This tells Qt not to clear the background, so paintEvent has to fill the whole rectangle
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReplayField::showFrame(replay::Frame frame) {
    frame_ = std::move(frame);
    update();
}

void ReplayField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The targets as the game drew them: its orb picture stretched over the sprite.
    for (const replay::ShownTarget& t : frame_.targets) p.drawPixmap(t.rect, orb_);

    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 1; i < frame_.trail.size(); ++i) {
        const replay::TrailPoint& a = frame_.trail[i - 1];
        const replay::TrailPoint& b = frame_.trail[i];
        p.setPen(QPen(faded(kTrailColour, b.strength * 0.8), 1.5));
        p.drawLine(a.at, b.at);
    }

    p.setFont(platform::pixelFont(11));
    for (const replay::Mark& m : frame_.marks) {
        const QColor colour = m.press.isCapture() ? kCaptureColour : kMissColour;
        if (m.press.isCapture() && m.targetRect.isValid()) {
            // Where the target was when it was pressed, and how far from its centre.
            p.setPen(QPen(faded(colour, m.strength * 0.7), 1, Qt::DashLine));
            // Without this the ellipse would be filled with the brush left by the previous mark's
            // dot.
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(m.targetRect);
            p.setPen(QPen(faded(colour, m.strength), 1));
            p.drawLine(m.press.at, m.centre);
            const QString text = QCoreApplication::translate("Replay", "%1 пкс, %2 мс")
                                     .arg(qRound(m.distance))
                                     .arg(m.reactionMs);
            // A target 40 wide puts the text 24 to the right of its centre, 4 past its edge.
            const QPoint at = m.centre + QPoint(m.targetRect.width() / 2 + 4, -4);
            p.setPen(faded(colour, m.strength));
            p.drawText(at, text);
        }
        p.setPen(QPen(faded(colour, m.strength), 2));
        p.setBrush(faded(colour, m.strength * 0.35));
        p.drawEllipse(QPointF(m.press.at), 5, 5);
    }
}
