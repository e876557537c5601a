#pragma once

#include <QString>
#include <optional>

#include "platform/Clock.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

// The platform services the windows run on: the real ones in the program, virtual time, a
// recording sound player and a temporary store in tests.
struct Services {
    platform::Clock* clock = nullptr;
    platform::TimerFactory* timers = nullptr;
    platform::SoundPlayer* sound = nullptr;
    QString storeFile;                    // the settings store of this user
    std::optional<quint32> processorMHz;  // what the system tells of the processor
};
