/*
 * Neither toggle stores any state: whether the window is visible, and for toggleInFront also
 * active, decides between hiding, raising and placing it.
 */
#include "app/WindowFront.h"

#include <QApplication>
#include <QScreen>

#include "platform/ui/Form.h"

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void toggleInFront(platform::Form& window, const platform::Form& over) {
    if (window.isVisible()) {
        // A visible window that is not active was called from elsewhere, so it is raised where it
        // stands, without the move below.
        if (QApplication::activeWindow() == &window)
            window.hide();
        else
            bringToFront(window);
        return;
    }
    window.move(over.left(), over.top());
    bringToFront(window);
}

bool toggleBeside(platform::Form& window, const platform::Form& beside) {
    if (window.isVisible()) {
        window.hide();
        return true;
    }
    const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int right = beside.left() + beside.outerWidth();
    int left;
    // QRect::right() is the last pixel inside, hence the + 1: on a screen of 0 to 1919 a window
    // ending at 1920 still fits.
    if (right + window.outerWidth() <= room.right() + 1)
        left = right;
    else if (beside.left() - window.outerWidth() >= room.left())
        left = beside.left() - window.outerWidth();
    else
        return false;
    window.move(left, beside.top());
    // The game keeps the keyboard, so that Esc still reaches it.
    const bool quiet = window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
    window.raise();
    window.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    return true;
}
