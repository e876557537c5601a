#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

// A window that had a modal one over it is not active again until asked.
inline void activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Presses keys where the keyboard is: the focused control of the active window.
inline void pressWhereTheKeyboardIs(const QKeySequence& keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keySequence(target, keys);
}
