#include <QSignalBlocker>

#include "accounts/AccountCommands.h"
#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/Opacity.h"
#include "settings/StoredSettings.h"

// Settings load and save of the main window. Between the two the settings are values of the
// window; the menu's check marks and the scroll bar show them and change them.

namespace {

const QString kProcessorKey =
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");

using settings::Settings;

// The menu items whose check mark is a switch of the settings.
struct SwitchMark {
    QAction* TForm1::*item;
    bool Settings::*value;
};
const SwitchMark kSwitchMarks[] = {
    {&TForm1::SoundFon, &Settings::soundFon},
    {&TForm1::SoundCaptured, &Settings::soundCaptured},
    {&TForm1::SoundMiss, &Settings::soundMiss},
    {&TForm1::SoundReward, &Settings::soundReward},
    {&TForm1::BendForm, &Settings::bendForm},
    {&TForm1::AutoPreLoadOnStart, &Settings::autoPreLoadOnStart},
    {&TForm1::NCountdown, &Settings::countdown},
};

}  // namespace

void TForm1::bindSettings() {
    for (const SwitchMark& mark : kSwitchMarks) {
        QAction* item = this->*mark.item;
        item->setChecked(settings_.*mark.value);
        connect(item, &QAction::toggled, this,
                [this, value = mark.value](bool on) { settings_.*value = on; });
    }
    {
        // The level's range, and its design position: no change handler runs for it.
        const auto& level =
            std::get<settings::Number>(settings::entryOf(&Settings::bendFormValue).kind);
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setRange(level.min, level.max);
        ScrollBar1->setValue(settings_.bendFormValue);
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int position) {
        settings_.bendFormValue = position;
        platform::runHandler([this] { ScrollBar1Change(); });
    });
}

void TForm1::showSettings() {
    // Setting a check mark runs no command; the scroll bar runs its change handler only when the
    // position really changes.
    for (const SwitchMark& mark : kSwitchMarks)
        (this->*mark.item)->setChecked(settings_.*mark.value);
    ScrollBar1->setValue(settings_.bendFormValue);
}

void TForm1::FormCreate() {
    LVersion->setText(settings_.version);
    FirstActivation = true;
    try {
        platform::Registry& reg = *SettingsRegistry;
        reg.setRootKey(platform::RootKey::LocalMachine);
        if (reg.keyExists(settings::kSettingsKey)) {
            reg.openKey(settings::kSettingsKey, false);
            settings::loadOverRun(reg, settings_);
        }
        showSettings();
        if (reg.keyExists(kProcessorKey)) {
            reg.openKey(kProcessorKey, false);
            ProcessorMHz = reg.readInteger(QStringLiteral("~MHz"));
        }
        setAlphaBlendValue(platform::opacityLevel(settings_.bendFormValue));
    } catch (const platform::LibraryError& e) {
        // The window is still created; what was loaded stays, the rest keeps its default.
        showSettings();
        platform::showErrorBox(e.message());
    }
    // A store that could not be read was moved aside; the player is told once, and where it went.
    if (const QString damage = platform::Registry::takeDamageReport(); !damage.isEmpty())
        platform::showErrorBox(damage);
}

void TForm1::FormDestroy() {
    try {
        platform::Registry& reg = *SettingsRegistry;
        reg.openKey(settings::kSettingsKey, true);
        settings::saveAtEnd(reg, settings_);
        // The account manager owns the profile key; it only gets a first value here.
        if (!reg.keyExists(accounts::kProfileKey)) {
            reg.openKey(accounts::kProfileKey, true);
            reg.writeString(accounts::kCurrentValue, QStringLiteral("DefaultUser"));
        }
    } catch (const platform::LibraryError& e) {
        platform::showErrorBox(e.message());
    }
    SettingsRegistry.reset();
}
