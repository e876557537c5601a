#pragma once

namespace game {

// A target's picture as the rules see it: place and size in the field, and visibility.
class Sprite {
public:
    virtual ~Sprite() = default;
    virtual int spriteLeft() const = 0;
    virtual int spriteTop() const = 0;
    virtual int spriteWidth() const = 0;
    virtual int spriteHeight() const = 0;
    virtual void setSpriteBounds(int left, int top, int width, int height) = 0;
    virtual bool spriteVisible() const = 0;
    virtual void setSpriteVisible(bool visible) = 0;
};

// A sprite without a widget, for the rules under test and for benchmarks.
class PlainSprite : public Sprite {
public:
    PlainSprite(int left = 0, int top = 0, int width = 2, int height = 2)
        : left_(left), top_(top), width_(width), height_(height) {}
    int spriteLeft() const override { return left_; }
    int spriteTop() const override { return top_; }
    int spriteWidth() const override { return width_; }
    int spriteHeight() const override { return height_; }
    void setSpriteBounds(int left, int top, int width, int height) override {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    }
    bool spriteVisible() const override { return visible_; }
    void setSpriteVisible(bool visible) override { visible_ = visible; }

private:
    int left_, top_, width_, height_;
    bool visible_ = false;
};

}  // namespace game
