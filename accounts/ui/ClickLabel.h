#pragma once

#include <QLabel>
#include <functional>

namespace accounts {

// A caption that acts as a button: it takes its own left presses (a plain label would let them
// fall through to its parent) and runs its handler inside the handler wrapper.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& text, QWidget* parent);
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
};

}  // namespace accounts
