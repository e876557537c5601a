#pragma once

#include <QLabel>
#include <functional>

namespace platform {

// A label that takes its own presses of the mouse (a plain label lets them fall through to its
// parent) and runs its handler, if it has one, on each press of the left button inside the
// handler wrapper.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

}  // namespace platform
