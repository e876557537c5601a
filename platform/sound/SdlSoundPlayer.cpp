#include "platform/sound/SdlSoundPlayer.h"

#include <QFile>
#include <QHash>
#include <thread>

#include "platform/sound/SdlLibrary.h"

namespace platform {

namespace {
constexpr int kChannel = 0;
// The sounds' own format (16-bit mono at 22,050 Hz): a device opened in it mixes the decoded
// files as they are; one at 44.1 kHz stereo held a copy four times the size, resampled at start
// with more work than building all the windows. A device that cannot take it gets what it can,
// and the files are converted for that.
constexpr int kFileFrequency = 22050;
constexpr int kFileChannels = 1;
// Samples per mixing buffer: small, so a sound starts within about 12 ms of its request.
constexpr int kChunkSamples = 256;

struct DeviceFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const DeviceFormat&) const = default;
};

int mixerLevel(int percent) {
    return (percent * MIX_MAX_VOLUME + kMaxVolume / 2) / kMaxVolume;
}
}  // namespace

struct SdlSoundPlayer::Impl {
    const SdlLibrary* sdl = nullptr;  // set with audioInit
    bool audioInit = false;
    bool hasDevice = false;
    bool deviceOpen = false;
    int volume = kDefaultVolume;
    DeviceFormat decodedFor;  // the chunks are in this format
    QStringList baseFolders;
    // Every file asked for, decoded; nullptr for one that is missing or cannot be decoded, so
    // it is not looked for again on every request.
    QHash<QString, Mix_Chunk*> chunks;
    std::unique_ptr<Timer> idle;
    std::unique_ptr<Timer> bringUpLater;  // with Start::AtFirstTick, until it has run
    bool broughtUp = false;
    // An opening and a close run here: a real device takes a while to open, and a close waits
    // for the mixing thread to end, up to a buffer's time; the window's thread waits for
    // neither. Every other call of the mixer, and every look at the state, waits for it first.
    std::thread device;

    Mix_Chunk* chunk(const QString& file) {
        const auto found = chunks.constFind(file);
        if (found != chunks.cend()) return found.value();
        Mix_Chunk* decoded = nullptr;
        for (const QString& base : std::as_const(baseFolders)) {
            const QString path = base + u'/' + soundPath(file);
            if (!QFile::exists(path)) continue;
            // The file is closed here, not by the mixer, which leaks it when it cannot decode.
            if (SDL_RWops* rw = sdl->rwFromFile(QFile::encodeName(path).constData(), "rb")) {
                decoded = sdl->loadWav(rw, 0);
                sdl->rwClose(rw);
            }
            break;
        }
        chunks.insert(file, decoded);
        return decoded;
    }

    void freeChunks() {
        for (Mix_Chunk* c : std::as_const(chunks))
            if (c) sdl->freeChunk(c);
        chunks.clear();
    }

    // SDL is loaded and brought up, the device opened and every file decoded for it, beside the
    // window's thread.
    void bringUp() {
        broughtUp = true;
        device = std::thread([this] {
            const SdlLibrary* library = sdlLibrary();
            if (!library) return;
            // Audio brings up SDL's event system too; leave Ctrl+C and termination signals to Qt.
            library->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (library->initSubSystem(SDL_INIT_AUDIO) != 0) return;
            sdl = library;
            audioInit = true;
            hasDevice = open();
        });
    }

    void settle() {
        if (!broughtUp) bringUp();
        if (device.joinable()) device.join();
    }

    DeviceFormat openFormat() const {
        DeviceFormat opened;
        sdl->querySpec(&opened.frequency, &opened.format, &opened.channels);
        return opened;
    }

    // Opens the device; on the window's thread or on device's, never on both at once.
    bool open() {
        if (deviceOpen) return true;
        if (sdl->openAudio(kFileFrequency, AUDIO_S16SYS, kFileChannels, kChunkSamples) != 0)
            return false;
        deviceOpen = true;
        sdl->allocateChannels(1);
        sdl->volume(-1, mixerLevel(volume));
        // Another device may have come since (headphones): decoded again for its format.
        const DeviceFormat opened = openFormat();
        if (!(opened == decodedFor)) {
            freeChunks();
            decodedFor = opened;
            for (const QString& file : knownSoundFiles()) chunk(file);
        }
        return true;
    }

    void start(Mix_Chunk* c, PlayMode mode) {
        if (mode == PlayMode::NoStop && sdl->playing(kChannel)) return;
        sdl->haltChannel(kChannel);
        sdl->playChannelTimed(kChannel, c, 0, -1);
    }

    // The quiet spell counts from the newest sound.
    void countQuietAfresh() {
        idle->setEnabled(false);
        idle->setEnabled(true);
    }

    void closeWhenQuiet() {
        settle();
        if (!deviceOpen) {
            idle->setEnabled(false);
            return;
        }
        if (sdl->playing(kChannel)) return;  // looked at again after another quiet spell
        deviceOpen = false;
        idle->setEnabled(false);
        device = std::thread([close = sdl->closeAudio] { close(); });
    }
};

SdlSoundPlayer::SdlSoundPlayer(QStringList baseFolders, TimerFactory* timers, Start start)
    : impl_(std::make_unique<Impl>()) {
    impl_->baseFolders = std::move(baseFolders);
    QtTimerFactory loopTimers;
    impl_->idle = (timers ? timers : &loopTimers)->createTimer();
    impl_->idle->setInterval(kIdleCloseMs);
    impl_->idle->setHandler([this] { impl_->closeWhenQuiet(); });
    // The device closes when the start stays quiet.
    impl_->idle->setEnabled(true);
    if (start == Start::AtOnce) {
        impl_->bringUp();  // while the window's thread builds the windows
        return;
    }
    impl_->bringUpLater = (timers ? timers : &loopTimers)->createTimer();
    impl_->bringUpLater->setInterval(1);
    impl_->bringUpLater->setHandler([impl = impl_.get()] {
        impl->bringUpLater->setEnabled(false);
        if (!impl->broughtUp) impl->bringUp();
    });
    impl_->bringUpLater->setEnabled(true);
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (!impl_->broughtUp) return;  // SDL was never loaded
    impl_->settle();
    if (impl_->deviceOpen) {
        impl_->sdl->haltChannel(-1);
        impl_->sdl->closeAudio();
    }
    if (!impl_->audioInit) return;
    impl_->freeChunks();
    impl_->sdl->quitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::play(const QString& file, PlayMode mode) {
    impl_->settle();
    if (!impl_->hasDevice) return;
    // A known file that did not decode stays silent without waking the device.
    const auto known = impl_->chunks.constFind(file);
    if (known != impl_->chunks.cend() && !known.value()) return;
    impl_->countQuietAfresh();
    if (!impl_->deviceOpen) {
        // Opened, and the sound started, beside the window's thread; a device that went away
        // stays silent until it is back.
        impl_->device = std::thread([impl = impl_.get(), file, mode] {
            if (!impl->open()) return;
            if (Mix_Chunk* c = impl->chunk(file)) impl->start(c, mode);
        });
        return;
    }
    Mix_Chunk* c = impl_->chunk(file);
    if (!c) return;  // a file that cannot play changes nothing, not even a playing sound
    impl_->start(c, mode);
}

void SdlSoundPlayer::setVolume(int percent) {
    impl_->volume = clampedVolume(percent);
    if (!impl_->broughtUp) return;  // the opening applies it
    impl_->settle();
    if (impl_->deviceOpen) impl_->sdl->volume(-1, mixerLevel(impl_->volume));
}

int SdlSoundPlayer::volume() const {
    return impl_->volume;
}

bool SdlSoundPlayer::hasDevice() const {
    impl_->settle();
    return impl_->hasDevice;
}

bool SdlSoundPlayer::isDeviceOpen() const {
    impl_->settle();
    return impl_->deviceOpen;
}

int SdlSoundPlayer::mixerVolume() const {
    impl_->settle();
    if (!impl_->deviceOpen) return -1;
    return impl_->sdl->volume(kChannel, -1);
}

QString SdlSoundPlayer::playing() const {
    impl_->settle();
    if (!impl_->deviceOpen || !impl_->sdl->playing(kChannel)) return {};
    Mix_Chunk* c = impl_->sdl->getChunk(kChannel);
    return c ? impl_->chunks.key(c) : QString();
}

bool SdlSoundPlayer::isLoaded(const QString& file) const {
    impl_->settle();
    return impl_->chunks.value(file, nullptr) != nullptr;
}

}  // namespace platform
