#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"

// Settings load and save of the main window. Between the two, the menu check marks and the
// scroll bar are the settings.

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kProfileKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\profile");
const QString kProcessorKey =
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");

// A switch is on for every stored value but 0.
bool readSwitch(const platform::Registry& registry, const char* name) {
    return registry.readInteger(QString::fromLatin1(name)) != 0;
}

void writeSwitch(platform::Registry& registry, const char* name, const QAction* item) {
    registry.writeInteger(QString::fromLatin1(name), item->isChecked() ? 1 : 0);
}

}  // namespace

void TForm1::FormCreate() {
    LVersion->setText(VersionText);
    FirstActivation = true;
    try {
        platform::Registry& reg = *SettingsRegistry;
        reg.setRootKey(platform::RootKey::LocalMachine);
        if (reg.keyExists(kSettingsKey)) {
            reg.openKey(kSettingsKey, false);
            // Setting a check mark runs no command; the scroll bar clamps to its range and runs
            // its change handler only when the position really changes.
            SoundFon->setChecked(readSwitch(reg, "SoundFon"));
            SoundCaptured->setChecked(readSwitch(reg, "SoundCaptured"));
            SoundMiss->setChecked(readSwitch(reg, "SoundMiss"));
            SoundReward->setChecked(readSwitch(reg, "SoundReward"));
            BendForm->setChecked(readSwitch(reg, "BendForm"));
            ScrollBar1->setValue(reg.readInteger(QStringLiteral("BendFormValue")));
            AutoPreLoadOnStart->setChecked(readSwitch(reg, "AutoPreLoadOnStart"));
        }
        if (reg.keyExists(kProcessorKey)) {
            reg.openKey(kProcessorKey, false);
            ProcessorMHz = reg.readInteger(QStringLiteral("~MHz"));
        }
        setAlphaBlendValue(quint8(ScrollBar1->value() + 105));
    } catch (const platform::LibraryError& e) {
        // The window is still created; what was loaded stays, the rest keeps its default.
        platform::showErrorBox(e.message());
    }
    // A store that could not be read was moved aside; the player is told once, and where it went.
    if (const QString damage = platform::Registry::takeDamageReport(); !damage.isEmpty())
        platform::showErrorBox(damage);
}

void TForm1::FormDestroy() {
    try {
        platform::Registry& reg = *SettingsRegistry;
        reg.openKey(kSettingsKey, true);
        reg.writeString(QStringLiteral("Version"), VersionText);
        reg.writeInteger(QStringLiteral("VersionSys"), VersionSys);
        reg.writeInteger(QStringLiteral("Build"), Build);
        writeSwitch(reg, "SoundFon", SoundFon);
        writeSwitch(reg, "SoundCaptured", SoundCaptured);
        writeSwitch(reg, "SoundMiss", SoundMiss);
        writeSwitch(reg, "SoundReward", SoundReward);
        writeSwitch(reg, "BendForm", BendForm);
        reg.writeInteger(QStringLiteral("BendFormValue"), ScrollBar1->value());
        writeSwitch(reg, "AutoPreLoadOnStart", AutoPreLoadOnStart);
        // The account manager owns the profile key; it only gets a first value here.
        if (!reg.keyExists(kProfileKey)) {
            reg.openKey(kProfileKey, true);
            reg.writeString(QStringLiteral("Current"), QStringLiteral("DefaultUser"));
        }
    } catch (const platform::LibraryError& e) {
        platform::showErrorBox(e.message());
    }
    SettingsRegistry.reset();
}
