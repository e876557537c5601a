#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

// A picture control: draws its picture (stretched to its size, or at its natural size) and takes
// its own presses of the left mouse button, so nothing beneath it sees them.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const QString& name, const QString& resource = {},
                     bool stretch = false);

    void setPicture(const QPixmap& pixmap);
    // A picture named at creation is decoded here, at its first paint or first look, so that
    // windows that are made at start but not shown decode nothing.
    const QPixmap& picture() const;
    void setStretch(bool on) {
        stretch_ = on;
        update();
    }
    // Drawn by its parent, as part of the parent's own ground, rather than by itself: a parent that
    // draws the pictures beneath a control which moves at every tick paints once where each of
    // them would paint again. Such pictures lie beneath every control that draws itself.
    void setDrawnByParent(bool on) {
        drawnByParent_ = on;
        update();
    }
    bool drawnByParent() const { return drawnByParent_; }
    // Draws what its own paint draws, with its top left corner at `at` of the painter; `ground`,
    // where given, is the one opaque colour known to lie beneath all of it.
    virtual void drawAt(QPainter& painter, QPoint at, QColor ground = QColor()) const;
    // Runs on each press of the left button (a fast second press arrives as a double-click and
    // counts the same); runs inside the handler wrapper.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event);

    mutable QPixmap pixmap_;
    mutable QString resource_;  // not decoded yet
    bool stretch_;
    bool drawnByParent_ = false;
    std::function<void()> onClick_;
};

// Loads a picture compiled into the program (":/images/<name>").
QPixmap loadPicture(const QString& name);

}  // namespace platform
