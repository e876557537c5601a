#pragma once

#include <QDateTime>
#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "app/Services.h"
#include "app/WindowSet.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/SoundPlayer.h"
#include "platform/VirtualScheduler.h"

class QWidget;
class TForm1;

// The whole program under virtual time: a temporary working directory (with an empty folder
// "log" and an empty "profile.ini" unless told otherwise), a temporary store, a recording sound
// player and the error box recorder.
class AppFixture {
public:
    struct Options {
        QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(12, 0));
        std::optional<quint32> processorMHz = 2400;
        bool prepareDataFolder = true;
        // The countdown before a game: off, so that a game starts at its press, unless a test
        // sets it (nullopt: as the store has it).
        std::optional<bool> countdown = false;
        // The offer to make an account at the first activation, which would take the keyboard.
        bool offerAccount = false;
    };
    AppFixture() : AppFixture(Options{}) {}
    explicit AppFixture(const Options& options);
    ~AppFixture();

    void create();   // the window set, in its order
    void destroy();  // in reverse, with the exit handlers
    // Creation plus the main window shown, going around the credits splash.
    void createShown();

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString storeFile() const { return services.storeFile; }
    const Options& options() const { return options_; }

    // Runs virtual time until the game ends (the start picture is shown again), calling
    // afterTick after every timer tick; returns false if it did not end within limit.
    bool runGame(const std::function<void()>& afterTick = {}, qint64 limitMsecs = 400'000);
    // Starts a game and plays it to its end as a player who clicks every target shown on every
    // fourth tick; returns false if it did not end.
    bool playClickingGame();
    // A left press in the middle of target k, as the player makes it.
    static void pressTarget(int k);
    // A left press and release in the middle of a control.
    static void press(QWidget* w);
    // The account manager's add of a new name, and the select of a listed one.
    static void addAccount(const QString& name);
    static void selectAccount(const QString& name);
    // A left press on the field at a point no control covers.
    static void pressField(QPoint at = QPoint(400, 150));

    QTemporaryDir dir;
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler;
    platform::RecordingSoundPlayer sound;
    platform::ErrorRecorder errors;
    Services services;
    std::unique_ptr<WindowSet> windows;

private:
    Options options_;
    QString oldCwd_;
};
