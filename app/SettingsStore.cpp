#include <QSignalBlocker>
#include <variant>

#include "accounts/AccountCommands.h"
#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/Opacity.h"

// Settings load and save of the main window. Between the two, the menu check marks and the
// scroll bar are the settings.

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");
const QString kProcessorKey =
    QStringLiteral("\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0");

// The kinds of stored value, with the control or value of the window each one lives in.
// A switch: the check mark of a menu item, a REG_DWORD written as 1 or 0 and read as on for every
// value but 0.
struct Switch {
    QAction* TForm1::*item;
    bool on;  // the check mark's design state
};
// A REG_DWORD in the position of the scroll bar, which clamps it to its range.
struct Position {
    QScrollBar* TForm1::*bar;
    int at;  // the design position
};
// Values of the window that are only saved: a REG_SZ and a REG_DWORD.
struct Text {
    QString TForm1::*value;
};
struct Number {
    qint32 TForm1::*value;
};

struct Setting {
    const char* name;
    std::variant<Switch, Position, Text, Number> kind;
};

// The ten values of the settings key. The load reads the controls' values in this order; the
// save writes the window's values first and then the controls', each in this order.
const Setting kSettings[] = {
    {"SoundFon", Switch{&TForm1::SoundFon, false}},
    {"SoundCaptured", Switch{&TForm1::SoundCaptured, false}},
    {"SoundMiss", Switch{&TForm1::SoundMiss, false}},
    {"SoundReward", Switch{&TForm1::SoundReward, false}},
    {"BendForm", Switch{&TForm1::BendForm, false}},
    {"BendFormValue", Position{&TForm1::ScrollBar1, 120}},
    {"AutoPreLoadOnStart", Switch{&TForm1::AutoPreLoadOnStart, true}},
    {"Version", Text{&TForm1::VersionText}},
    {"VersionSys", Number{&TForm1::VersionSys}},
    {"Build", Number{&TForm1::Build}},
};

// Whether the value drives a control, and so is loaded as well as saved.
bool isLoaded(const Setting& setting) {
    return std::holds_alternative<Switch>(setting.kind) ||
           std::holds_alternative<Position>(setting.kind);
}

void load(TForm1& form, const platform::Registry& registry, const Setting& setting) {
    const QString name = QString::fromLatin1(setting.name);
    // Setting a check mark runs no command; the scroll bar runs its change handler only when the
    // position really changes.
    if (const auto* s = std::get_if<Switch>(&setting.kind))
        (form.*s->item)->setChecked(registry.readInteger(name) != 0);
    else if (const auto* p = std::get_if<Position>(&setting.kind))
        (form.*p->bar)->setValue(registry.readInteger(name));
}

void save(const TForm1& form, platform::Registry& registry, const Setting& setting) {
    const QString name = QString::fromLatin1(setting.name);
    if (const auto* s = std::get_if<Switch>(&setting.kind))
        registry.writeInteger(name, (form.*s->item)->isChecked() ? 1 : 0);
    else if (const auto* p = std::get_if<Position>(&setting.kind))
        registry.writeInteger(name, (form.*p->bar)->value());
    else if (const auto* t = std::get_if<Text>(&setting.kind))
        registry.writeString(name, form.*t->value);
    else if (const auto* n = std::get_if<Number>(&setting.kind))
        registry.writeInteger(name, form.*n->value);
}

}  // namespace

void TForm1::setSettingDefaults() {
    for (const Setting& setting : kSettings) {
        if (const auto* s = std::get_if<Switch>(&setting.kind)) {
            (this->*s->item)->setChecked(s->on);
        } else if (const auto* p = std::get_if<Position>(&setting.kind)) {
            // The design state: no change handler runs for it.
            const QSignalBlocker quiet(this->*p->bar);
            (this->*p->bar)->setValue(p->at);
        }
    }
}

void TForm1::FormCreate() {
    LVersion->setText(VersionText);
    FirstActivation = true;
    try {
        platform::Registry& reg = *SettingsRegistry;
        reg.setRootKey(platform::RootKey::LocalMachine);
        if (reg.keyExists(kSettingsKey)) {
            reg.openKey(kSettingsKey, false);
            for (const Setting& setting : kSettings)
                if (isLoaded(setting)) load(*this, reg, setting);
        }
        if (reg.keyExists(kProcessorKey)) {
            reg.openKey(kProcessorKey, false);
            ProcessorMHz = reg.readInteger(QStringLiteral("~MHz"));
        }
        setAlphaBlendValue(platform::opacityLevel(ScrollBar1->value()));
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
        for (const Setting& setting : kSettings)
            if (!isLoaded(setting)) save(*this, reg, setting);
        for (const Setting& setting : kSettings)
            if (isLoaded(setting)) save(*this, reg, setting);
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
