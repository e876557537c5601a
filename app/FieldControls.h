#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "game/Sprite.h"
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

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!paintedAway_) Picture::paintEvent(e);
    }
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

// The black field: a press of the left button that no control takes is a miss.
class PlayingField : public QWidget {
public:
    explicit PlayingField(QWidget* parent) : QWidget(parent) {}
    void setOnPress(std::function<void()> handler) { onPress_ = std::move(handler); }
    // Where the press that is being handled was.
    QPoint lastPress() const { return lastPress_; }

protected:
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
};
