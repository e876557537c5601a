#include "platform/sound/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QHash>

namespace platform {

namespace {
constexpr int kChannel = 0;
// Samples per mixing buffer: small, so a sound starts within about 12 ms of its request.
constexpr int kChunkSamples = 512;
}  // namespace

struct SdlSoundPlayer::Impl {
    bool audioInit = false;
    bool deviceOpen = false;
    QStringList baseFolders;
    // Every file asked for, decoded; nullptr for one that is missing or cannot be decoded, so
    // it is not looked for again on every request.
    QHash<QString, Mix_Chunk*> chunks;

    Mix_Chunk* chunk(const QString& file) {
        const auto found = chunks.constFind(file);
        if (found != chunks.cend()) return found.value();
        Mix_Chunk* decoded = nullptr;
        for (const QString& base : std::as_const(baseFolders)) {
            const QString path = base + u'/' + soundPath(file);
            if (!QFile::exists(path)) continue;
            // The file is closed here, not by the mixer, which leaks it when it cannot decode.
            if (SDL_RWops* rw = SDL_RWFromFile(QFile::encodeName(path).constData(), "rb")) {
                decoded = Mix_LoadWAV_RW(rw, 0);
                SDL_RWclose(rw);
            }
            break;
        }
        chunks.insert(file, decoded);
        return decoded;
    }
};

SdlSoundPlayer::SdlSoundPlayer(QStringList baseFolders) : impl_(std::make_unique<Impl>()) {
    impl_->baseFolders = std::move(baseFolders);
    // Audio brings up SDL's event system too; leave Ctrl+C and termination signals to Qt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    impl_->audioInit = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) return;
    impl_->deviceOpen = true;
    Mix_AllocateChannels(1);
    for (const QString& file : knownSoundFiles()) impl_->chunk(file);
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (impl_->deviceOpen) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : std::as_const(impl_->chunks))
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (impl_->audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::play(const QString& file, PlayMode mode) {
    if (!impl_->deviceOpen) return;
    Mix_Chunk* c = impl_->chunk(file);
    if (!c) return;  // a file that cannot play changes nothing, not even a playing sound
    if (mode == PlayMode::NoStop && Mix_Playing(kChannel)) return;
    Mix_HaltChannel(kChannel);
    Mix_PlayChannel(kChannel, c, 0);
}

bool SdlSoundPlayer::hasDevice() const {
    return impl_->deviceOpen;
}

QString SdlSoundPlayer::playing() const {
    if (!impl_->deviceOpen || !Mix_Playing(kChannel)) return {};
    Mix_Chunk* c = Mix_GetChunk(kChannel);
    return c ? impl_->chunks.key(c) : QString();
}

bool SdlSoundPlayer::isLoaded(const QString& file) const {
    return impl_->chunks.value(file, nullptr) != nullptr;
}

}  // namespace platform
