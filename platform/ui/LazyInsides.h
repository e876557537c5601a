#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace platform {

// What a widget shows only while it is shown, made the first time it is needed: as the widget is
// first shown (to its parent, as a tab made current, or on the screen), or earlier when build()
// asks for it. The widget itself is made at once.
class LazyInsides : public QObject {
public:
    LazyInsides(QWidget* owner, std::function<void()> make);

    // Makes the insides unless they are made; what it makes on a widget already shown shows at
    // once, laid out.
    void build();
    bool isBuilt() const { return built_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
    std::function<void()> make_;
    bool built_ = false;
};

}  // namespace platform
