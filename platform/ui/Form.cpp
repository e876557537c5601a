#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QShortcut>
#include <QPointer>
#include <QWindow>

#include "platform/Opacity.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

int Form::outerWidth() const {
    return width() + (border_ == BorderStyle::Single ? kFrameWidth : 0);
}

int Form::outerHeight() const {
    return height() + (border_ == BorderStyle::Single ? kFrameHeight : 0);
}

void Form::setOuterSize(int width, int height) {
    const bool framed = border_ == BorderStyle::Single;
    setClientSize(width - (framed ? kFrameWidth : 0), height - (framed ? kFrameHeight : 0));
}

void Form::setBorderStyle(BorderStyle style) {
    if (style == border_) return;
    border_ = style;
    // Qt drops the frameless hint while any title-bar button hint is set, so the framed
    // window's flags are kept aside and given back when the border returns.
    if (style == BorderStyle::None) framedFlags_ = windowFlags() & ~Qt::FramelessWindowHint;
    const Qt::WindowFlags flags =
        style == BorderStyle::None ? Qt::Window | Qt::FramelessWindowHint : framedFlags_;
    if (isVisible()) {
        // Changed in place, with no move or resize: the window manager takes the frame away
        // or gives it back around the window where it stands. Made anew, the window would be
        // placed from a frame it no longer has.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
        return;
    }
    // A hidden window is made anew at its next showing, placed by its outer top-left; kept,
    // it would be placed by what the system knew of its old frame.
    const QPoint at = pos();
    if (testAttribute(Qt::WA_WState_Created)) destroy();
    setWindowFlags(flags);
    move(at);
}

void Form::setFixedBorderIcons() {
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void Form::setAlphaBlend(bool on) {
    alphaBlend_ = on;
    applyOpacity();
}

void Form::setAlphaBlendValue(quint8 level) {
    alphaLevel_ = level;
    applyOpacity();
}

void Form::applyOpacity() {
    setWindowOpacity(alphaBlend_ ? shownOpacity(alphaLevel_) : 1.0);
}

void Form::centreOver(const Form& other) {
    move(other.left() + (other.outerWidth() - outerWidth()) / 2,
         other.top() + (other.outerHeight() - outerHeight()) / 2);
}

void Form::showModal() {
    QPointer<Form> self(this);
    QPointer<QWidget> previous(QApplication::activeWindow());
    QList<QPointer<QWidget>> shownBefore;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shownBefore.append(w);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    ++modalDepth_;
    QEventLoop loop;
    connect(this, &Form::closeRequested, &loop, &QEventLoop::quit);
    if (isVisible()) loop.exec();
    if (!self) return;
    --modalDepth_;
    setWindowModality(Qt::NonModal);
    // A window that a command given here has shown takes the keyboard and comes to the front;
    // otherwise the window that had the keyboard gets it back, also without a window manager.
    QWidget* next = previous;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && w->windowType() == Qt::Window &&
            !shownBefore.contains(w))
            next = w;
    if (!next || next == this || !next->isVisible()) return;
    if (next != previous) next->raise();
    next->activateWindow();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslateTree(this);
    retranslated();
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing a window only hides it; the main window overrides this to end the program.
    event->accept();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!isVisible()) emit closeRequested();
}

void Form::setClosesOnEscape(bool on) {
    closesOnEscape_ = on;
    if (on && !escape_) {
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape_, &QShortcut::activated, this, [this] { dismiss(); });
    }
    if (escape_) escape_->setEnabled(on);
}

void setUpBorderlessBlackWindow(Form& window, int clientWidth, int clientHeight) {
    window.setBorderStyle(BorderStyle::None);
    window.setClientSize(clientWidth, clientHeight);
    window.setFont(pixelFont(11));
    setBlackBackground(&window);
}

}  // namespace platform
