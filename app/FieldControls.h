#pragma once

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/GameEvents.h"
#include "game/Sprite.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Picture.h"

// A target: the orb picture, stretched to its square, which the rules move and resize.
class TargetPicture : public platform::Picture, public game::Sprite {
public:
    TargetPicture(QWidget* parent, const QString& name) : Picture(parent, name, "orb.png", true) {}
    int spriteLeft() const override { return x(); }
    int spriteTop() const override { return y(); }
    int spriteWidth() const override { return width(); }
    int spriteHeight() const override { return height(); }
    void setSpriteBounds(int left, int top, int width, int height) override {
        setGeometry(left, top, width, height);
    }
    bool spriteVisible() const override { return isVisibleTo(parentWidget()); }
    void setSpriteVisible(bool visible) override {
        if (!visible && isVisible()) {
            // Hiding a widget under the pointer makes Qt ask the X server where the pointer is,
            // a round trip, before the field is painted. Painted away at once, the captured
            // target leaves the screen first; the hide's own paint shows the same field.
            paintedAway_ = true;
            repaint();
        }
        paintedAway_ = false;
        setVisible(visible);
    }
    // Where the press that is being handled was, in pixels of the field.
    QPoint lastPress() const { return lastPress_; }

    void drawAt(QPainter& painter, QPoint at, QColor ground = QColor()) const override {
        if (!paintedAway_) Picture::drawAt(painter, at, ground);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        lastPress_ = mapToParent(e->position().toPoint());
        Picture::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        lastPress_ = mapToParent(e->position().toPoint());
        Picture::mouseDoubleClickEvent(e);
    }

private:
    QPoint lastPress_;
    bool paintedAway_ = false;
};

// The score label takes its own presses: a press on it is neither a capture nor a miss.
class ScoreLabel : public platform::ClickLabel {
public:
    using ClickLabel::ClickLabel;
};

// The black field: a press of the left button that no control takes is a miss. It draws the
// targets and the pictures beneath them as its own ground, in their stacking order: a target's
// tick then paints the field once, where the field, the target and each picture beneath it
// would each paint on their own.
class PlayingField : public QWidget {
public:
    explicit PlayingField(QWidget* parent);
    void setOnPress(std::function<void()> handler) { onPress_ = std::move(handler); }
    // Where the press that is being handled was.
    QPoint lastPress() const { return lastPress_; }
    // The field draws this picture from now on; it must lie beneath every control on the field
    // that draws itself.
    void drawAsGround(platform::Picture* picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override {
        lastPress_ = e->position().toPoint();
        press(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        lastPress_ = e->position().toPoint();
        press(e);
    }

private:
    void press(QMouseEvent* e);
    std::function<void()> onPress_;
    QPoint lastPress_;
    std::vector<platform::Picture*> ground_;  // in stacking order
};

// Reports the pointer over the field and every control on it: each move (with or without a
// button held), and each press (a double-click too) and release of the left button, at the
// point of the field where it was. It only watches: every event goes on to its control as
// before, and a press is reported before the control handles it.
class AimTracker : public QObject {
public:
    using Report = std::function<void(game::AimSample::Kind, QPoint)>;

    AimTracker(QWidget* field, Report report)
        : QObject(field), field_(field), report_(std::move(report)) {
        watch(field);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                seen(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
                break;
            case QEvent::ChildAdded:
                // a control put on the field later is watched too
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                    watch(child);
                break;
            default:
                break;
        }
        return false;
    }

private:
    void watch(QWidget* w) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) watch(child);
    }

    void seen(QWidget* w, QMouseEvent* e) {
        using Kind = game::AimSample::Kind;
        Kind kind = Kind::Move;
        if (e->type() != QEvent::MouseMove) {
            if (e->button() != Qt::LeftButton) return;
            kind = e->type() == QEvent::MouseButtonRelease ? Kind::Release : Kind::Press;
        }
        // An event a control leaves to the control beneath it comes here again, as a copy with
        // the same time and place: it is reported once.
        const Seen now{e->type(), e->timestamp(), e->globalPosition().toPoint()};
        if (now == last_) return;
        last_ = now;
        const std::pair<Kind, QPoint> sample{kind, w == field_
                                                       ? e->position().toPoint()
                                                       : w->mapTo(field_, e->position().toPoint())};
        // (two words of capture: the handler is held without an allocation, at every move)
        platform::runHandler([this, &sample] { report_(sample.first, sample.second); });
    }

    struct Seen {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        QPoint global;
        bool operator==(const Seen&) const = default;
    };
    QWidget* field_;
    Report report_;
    Seen last_;
};
