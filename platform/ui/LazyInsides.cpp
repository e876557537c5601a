#include "platform/ui/LazyInsides.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace platform {

LazyInsides::LazyInsides(QWidget* owner, std::function<void()> make)
    : QObject(owner), owner_(owner), make_(std::move(make)) {
    owner->installEventFilter(this);
}

void LazyInsides::build() {
    if (built_) return;
    built_ = true;
    owner_->removeEventFilter(this);
    const QObjectList before = owner_->children();
    make_();
    if (!owner_->isVisible()) return;  // they show with it
    // A child made on a shown widget stays hidden until it is shown itself.
    for (QObject* child : owner_->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !before.contains(child) && !w->isWindow() &&
            !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
    if (owner_->layout()) owner_->layout()->activate();
}

bool LazyInsides::eventFilter(QObject* watched, QEvent* event) {
    // Shown to its parent: a tab made current, also in a window that is hidden. Shown: before
    // the first paint, with the widget's size set.
    if (watched == owner_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::Show))
        build();
    return false;
}

}  // namespace platform
