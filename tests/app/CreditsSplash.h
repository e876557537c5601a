#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ULic.h"
#include "app/Unit1.h"

// Shows the main window and lets its first activation bring up the credits splash, then closes
// the splash as the user does, with a press on its close picture. whileShown runs while the
// splash is up, just before the press. True when the splash came and went.
inline bool passCreditsSplash(const std::function<void()>& whileShown = {}) {
    bool pressed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pressed || !FLicensing->isModalShowing() || !FLicensing->isVisible()) return;
        pressed = true;
        if (whileShown) whileShown();
        QTest::mouseClick(FLicensing->image1(), Qt::LeftButton, {}, QPoint(22, 15));
    });
    poll.start();
    Form1->show();
    QApplication::setActiveWindow(Form1);
    const bool done = QTest::qWaitFor([] { return !Form1->FirstActivation; }, 5000);
    return done && pressed && FLicensing->isHidden();
}
