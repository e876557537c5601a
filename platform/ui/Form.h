#pragma once

#include <QWidget>

class QShortcut;

namespace platform {

enum class BorderStyle { Single, None };

// A top-level window as the program's windows expect it: an outer size that counts the frame,
// alpha blending kept as a switch and a level (shown as platform::shownOpacity gives it),
// hiding on close, and modal showing with a nested event loop.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Frame of a single fixed border with a title bar, as the outer size counts it.
    static constexpr int kFrameWidth = 6;
    static constexpr int kFrameHeight = 30;

    void setClientSize(int width, int height);
    int outerWidth() const;
    int outerHeight() const;
    void setOuterSize(int width, int height);
    int left() const { return x(); }
    int top() const { return y(); }

    BorderStyle borderStyle() const { return border_; }
    // Takes the frame away or gives it back. The client area keeps its size, so the outer size
    // changes by the frame, and the window keeps its outer top-left: taken away and given back,
    // it is where it was.
    void setBorderStyle(BorderStyle style);
    // Show the minimize box and system menu only, never maximize (fixed windows).
    void setFixedBorderIcons();

    bool alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    quint8 alphaBlendValue() const { return alphaLevel_; }
    void setAlphaBlendValue(quint8 level);

    // Centres this window over another by their outer sizes, truncating toward zero.
    void centreOver(const Form& other);
    // Shows the window modally and returns when it is hidden again.
    void showModal();
    bool isModalShowing() const { return modalDepth_ > 0; }
    // Closes the window as the player's own way of closing it does (a window with a close
    // picture overrides it to do what that picture does).
    virtual void dismiss() { close(); }
    // Whether Esc closes the window, as dismiss() does (off: the window has no close or Ok).
    // It is a shortcut of the window, so no control in it keeps the key for itself.
    void setClosesOnEscape(bool on);
    bool closesOnEscape() const { return closesOnEscape_; }

signals:
    void closeRequested();

protected:
    // Called after the language has changed and every bound text has been set again: a window
    // sets here the texts it makes itself (from its figures, from several parts).
    virtual void retranslated() {}
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyOpacity();

    BorderStyle border_ = BorderStyle::Single;
    Qt::WindowFlags framedFlags_ = Qt::Window;
    bool alphaBlend_ = false;
    quint8 alphaLevel_ = 255;
    int modalDepth_ = 0;
    bool closesOnEscape_ = false;
    QShortcut* escape_ = nullptr;
};

// A window without a border, black, in the windows' 11-pixel face, with the given client size:
// the look of the About window and the credits splash.
void setUpBorderlessBlackWindow(Form& window, int clientWidth, int clientHeight);

}  // namespace platform
