#pragma once

#include "app/Services.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/sound/SdlSoundPlayer.h"

// The program's name and version, for the command line and the window system.
void nameApplication();
// Whether the command line asks only for a text (--help, --version), which needs no display.
bool answersWithoutWindows(int argc, char** argv);

// Names the application, ends it only when the main window closes, shows every error in the
// real error box, and gives the faces the windows name that a Linux desktop lacks a close
// stand-in (sizes and weights stay).
void prepareApplication();

// The real platform services: the system clock, timers on the event loop, SDL sound (brought up
// once the event loop runs, after the windows are shown) and the user's own settings store.
class ProgramServices {
public:
    // soundFolders: where the sounds are looked for, most preferred first.
    explicit ProgramServices(const QStringList& soundFolders = {QStringLiteral(".")});
    const Services& services() const { return services_; }

private:
    platform::SystemClock clock_;
    platform::QtTimerFactory timers_;
    platform::SdlSoundPlayer sound_;
    Services services_;
};
