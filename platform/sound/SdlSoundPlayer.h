#pragma once

#include <QStringList>
#include <memory>

#include "platform/SoundPlayer.h"

namespace platform {

// Sound on SDL2_mixer: one channel, every known file decoded once at start and kept. Without an
// audio device, or for a missing or broken file, it stays silent.
class SdlSoundPlayer : public SoundPlayer {
public:
    // Each file is looked for under these folders in turn ("sound\hit.wav" as
    // <folder>/sound/hit.wav); the working directory by default.
    explicit SdlSoundPlayer(QStringList baseFolders = {QStringLiteral(".")});
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QString& file, PlayMode mode) override;

    // Whether an audio device was opened; without one every request is dropped.
    bool hasDevice() const;
    // Whether the file was decoded and is ready to play.
    bool isLoaded(const QString& file) const;
    // The file that is playing now, or an empty text.
    QString playing() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
