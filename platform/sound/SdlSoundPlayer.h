#pragma once

#include <QStringList>
#include <memory>

#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace platform {

// Sound on SDL2_mixer: one channel, every known file decoded once at start and kept. Without an
// audio device, or for a missing or broken file, it stays silent.
//
// An open device wakes its mixing thread every few milliseconds even with nothing to play, so the
// device is closed once nothing has played for kIdleCloseMs and opened again by the next sound;
// both beside the window's thread, which a real device's opening would hold up.
class SdlSoundPlayer : public SoundPlayer {
public:
    static constexpr quint32 kIdleCloseMs = 3000;

    // When SDL is brought up, the device opened and the files decoded (beside the window's
    // thread): at once, or at the first tick of the timers, which the event loop runs only once
    // the windows are made and shown. A sound, or any look at the player's state, before then
    // brings it up at once.
    enum class Start { AtOnce, AtFirstTick };

    // Each file is looked for under these folders in turn ("sound\hit.wav" as
    // <folder>/sound/hit.wav); the working directory by default. The idle close counts on a
    // timer of timers (the event loop's when none is given).
    explicit SdlSoundPlayer(QStringList baseFolders = {QStringLiteral(".")},
                            TimerFactory* timers = nullptr, Start start = Start::AtOnce);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QString& file, PlayMode mode) override;
    void setVolume(int percent) override;
    int volume() const;

    // Whether an audio device could be opened at start; without one every request is dropped.
    bool hasDevice() const;
    // Whether the device is open now (it is closed while idle).
    bool isDeviceOpen() const;
    // The mixer's level of the channel, 0 to 128, as SDL_mixer reports it; -1 while closed.
    int mixerVolume() const;
    // Whether the file was decoded and is ready to play.
    bool isLoaded(const QString& file) const;
    // The file that is playing now, or an empty text.
    QString playing() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
