#include "app/Unit1.h"
#include "evaluation/ui/UStatistic.h"
#include "platform/Opacity.h"

// The commands of the menu "Вид". The statistics window follows the main window in
// transparency, level, title bar and size; the menu bar is the main window's own.

namespace {

// Transparency is offered only on processors faster than this.
constexpr qint32 kMinTransparencyMHz = 500;

void resizeOuter(platform::Form& window, int dw, int dh) {
    window.setOuterSize(window.outerWidth() + dw, window.outerHeight() + dh);
}

}  // namespace

void TForm1::BendFormValueClick() {
    ScrollBar1->setVisible(BendFormValue->isChecked());
    LTransparency->setVisible(ScrollBar1->isVisibleTo(field()));
    comeForward();
}

void TForm1::BendFormClick() {
    if (ProcessorMHz <= kMinTransparencyMHz) return;
    settings_.bendForm = !settings_.bendForm;
    showSettings();
    // Each window's own state is flipped, as it stands.
    setAlphaBlend(!alphaBlend());
    FStatistic->setAlphaBlend(!FStatistic->alphaBlend());
}

void TForm1::ShowStatBarClick() {
    // Decided on the border, not on the check mark the item has just flipped. Taking the frame
    // away makes both windows 6 pixels narrower and 30 shorter outside, giving it back as much
    // larger; their client areas keep their size, and each window keeps its place.
    using platform::BorderStyle;
    const BorderStyle next =
        borderStyle() == BorderStyle::None ? BorderStyle::Single : BorderStyle::None;
    setBorderStyle(next);
    FStatistic->setBorderStyle(next);
}

void TForm1::ShowMenuClick() {
    resizeOuter(*this, 0, Mgame->menuAction()->isVisible() ? -kMenuBarHeight : kMenuBarHeight);
    bool anyShown = false;
    for (QMenu* menu : {Mgame, Mprofile, Mview, MSound, Mstatistic, Mhelp}) {
        QAction* item = menu->menuAction();
        item->setVisible(!item->isVisible());
        anyShown = anyShown || item->isVisible();
    }
    // With no menu left the bar goes too and the field moves up into its place. The shortcuts
    // stay, since every item is also an action of the window itself.
    MainMenu1->setVisible(anyShown);
    layoutClient();
    comeForward();
}

void TForm1::ScrollBar1Change() {
    const quint8 level = platform::opacityLevel(settings_.bendFormValue);
    setAlphaBlendValue(level);
    // Not yet created while the settings load; it takes the level at its own creation.
    if (FStatistic) FStatistic->setAlphaBlendValue(level);
}
