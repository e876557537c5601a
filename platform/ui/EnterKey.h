#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <utility>

namespace platform {

// Calls back when Enter (either key) is pressed in a widget, which then takes no other action
// of it. Owned by the widget.
class EnterKey : public QObject {
public:
    EnterKey(QWidget* widget, std::function<void()> pressed)
        : QObject(widget), pressed_(std::move(pressed)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        pressed_();
        return true;
    }

private:
    std::function<void()> pressed_;
};

}  // namespace platform
