/*
 * Paints the field together with the pictures handed to it, and turns left presses into calls of
 * one handler. drawAsGround marks a picture as drawn by its parent and files it in ground_;
 * paintEvent then walks ground_ from the bottom up, within the area to be repainted.
 */
#include "app/FieldControls.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

PlayingField::PlayingField(QWidget* parent) : QWidget(parent) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // It fills every pixel it paints itself, so nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayingField::drawAsGround(platform::Picture* picture) {
    picture->setDrawnByParent(true);
    const auto stackedBelow = [this](const platform::Picture* a, const platform::Picture* b) {
        return children().indexOf(a) < children().indexOf(b);
    };
    // The place is found once, by the order among the field's children, so a picture must have its
    // final stacking place when it is handed over.
    ground_.insert(std::upper_bound(ground_.begin(), ground_.end(), picture, stackedBelow),
                   picture);
    connect(picture, &QObject::destroyed, this, [this, picture] {
        ground_.erase(std::remove(ground_.begin(), ground_.end(), picture), ground_.end());
    });
}

void PlayingField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QColor colour = palette().window().color();
    painter.fillRect(dirty, colour);
    for (size_t i = 0; i < ground_.size(); ++i) {
        const platform::Picture* picture = ground_[i];
        if (picture->isHidden() || !picture->geometry().intersects(dirty)) continue;
        // Over the bare field, as a lone target mostly is, its stretch laid on black is copied.
        const QRect shown = picture->geometry() & dirty;
        // Only visible pictures lower in the order count, and only where they meet the repainted
        // part of this one. One overlap is enough to pass an invalid colour instead.
        bool bare = true;
        for (size_t j = 0; j < i && bare; ++j)
            bare = ground_[j]->isHidden() || !ground_[j]->geometry().intersects(shown);
        picture->drawAt(painter, picture->pos(), bare ? colour : QColor());
    }
}

void PlayingField::press(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton && onPress_) platform::runHandler(onPress_);
}
