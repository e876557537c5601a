/*
 * Holds the one table that describes the settings, and the functions that read it. Each row ties a
 * name to a member of Settings through a member pointer, with its default and, for numbers, its
 * range. The constructor fills the members from the rows, entryOf finds the row of a member, and
 * bounded applies a row's range to a number.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/SoundPlayer.h"

namespace settings {

namespace {

// A goal edited by hand out of all reason is no goal, rather than one no day can meet.
constexpr qint32 kMaxDailyGoal = 999;
// The version values take any number: they are only written.
constexpr qint32 kLeast = std::numeric_limits<qint32>::min();
constexpr qint32 kMost = std::numeric_limits<qint32>::max();

// A new setting needs a row here: without one the loop in the constructor passes it by and entryOf
// throws.
const Entry kTable[] = {
    {"SoundFon", Kept::OverRun, Switch{&Settings::soundFon, false}},
    {"SoundCaptured", Kept::OverRun, Switch{&Settings::soundCaptured, false}},
    {"SoundMiss", Kept::OverRun, Switch{&Settings::soundMiss, false}},
    {"SoundReward", Kept::OverRun, Switch{&Settings::soundReward, false}},
    {"BendForm", Kept::OverRun, Switch{&Settings::bendForm, false}},
    {"BendFormValue", Kept::OverRun,
     Number{&Settings::bendFormValue, 120, 0, 150, Outside::Clamped}},
    {"AutoPreLoadOnStart", Kept::OverRun, Switch{&Settings::autoPreLoadOnStart, true}},
    {"Version", Kept::WrittenAtEnd, Text{&Settings::version, "1.0 PRO"}},
    {"VersionSys", Kept::WrittenAtEnd,
     Number{&Settings::versionSys, 10, kLeast, kMost, Outside::Clamped}},
    {"Build", Kept::WrittenAtEnd, Number{&Settings::build, 918, kLeast, kMost, Outside::Clamped}},
    {"Countdown", Kept::AtOnce, Switch{&Settings::countdown, true}},
    {"DailyGoal", Kept::AtOnce,
     Number{&Settings::dailyGoal, 0, 0, kMaxDailyGoal, Outside::Default}},
    {"SoundVolume", Kept::AtOnce,
     Number{&Settings::soundVolume, platform::kDefaultVolume, 0, platform::kMaxVolume,
            Outside::Clamped}},
    {"Language", Kept::AtOnce, Text{&Settings::language, ""}},
};

template <typename Kind, typename Member>
const Entry& find(Member value) {
    // Kind picks the variant alternative; rows of other kinds yield null and are passed over
    // before the member pointers are compared.
    for (const Entry& entry : kTable)
        if (const auto* kind = std::get_if<Kind>(&entry.kind); kind && kind->value == value)
            return entry;
    throw std::logic_error("a setting without an entry in the settings' table");
}

}  // namespace

Settings::Settings() {
    for (const Entry& entry : kTable) {
        if (const auto* s = std::get_if<Switch>(&entry.kind))
            this->*s->value = s->byDefault;
        else if (const auto* n = std::get_if<Number>(&entry.kind))
            this->*n->value = n->byDefault;
        else if (const auto* t = std::get_if<Text>(&entry.kind))
            this->*t->value = QString::fromLatin1(t->byDefault);
    }
}

std::span<const Entry> settingsTable() {
    // The span views a static array, so it stays valid for the whole run.
    return kTable;
}

const Entry& entryOf(bool Settings::*value) {
    return find<Switch>(value);
}

const Entry& entryOf(qint32 Settings::*value) {
    return find<Number>(value);
}

const Entry& entryOf(QString Settings::*value) {
    return find<Text>(value);
}

qint32 bounded(const Number& number, qint32 value) {
    if (value >= number.min && value <= number.max) return value;
    // For BendFormValue 200 is clamped to 150, while for DailyGoal 1000 falls back to the default
    // 0.
    return number.outside == Outside::Clamped ? std::clamp(value, number.min, number.max)
                                              : number.byDefault;
}

qint32 bounded(qint32 Settings::*value, qint32 number) {
    // std::get finds its alternative here, as entryOf for a qint32 member returns only rows that
    // hold a Number; a member without a row throws in find.
    return bounded(std::get<Number>(entryOf(value).kind), number);
}

}  // namespace settings
