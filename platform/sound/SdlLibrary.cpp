/*
 * Loads SDL_mixer at run time and hands out a table of function pointers into it and SDL. The
 * first call to sdlLibrary() does the loading, and later calls return the same outcome. A failure
 * is kept too, so callers must handle null.
 */
#include "platform/sound/SdlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

// SDL_mixer names SDL among its own dependencies, so one handle finds the functions of both.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

std::optional<SdlLibrary> load() {
    void* handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    bool found = true;
    // The address from dlsym has no type; it is cast to that of the field it fills, so the field's
    // declaration must match the library's function.
    auto resolve = [handle, &found](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        found = found && function != nullptr;
    };
    SdlLibrary sdl{};
    resolve(sdl.setHint, "SDL_SetHint");
    resolve(sdl.initSubSystem, "SDL_InitSubSystem");
    resolve(sdl.quitSubSystem, "SDL_QuitSubSystem");
    resolve(sdl.rwFromFile, "SDL_RWFromFile");
    resolve(sdl.rwClose, "SDL_RWclose");
    resolve(sdl.loadWav, "Mix_LoadWAV_RW");
    resolve(sdl.freeChunk, "Mix_FreeChunk");
    resolve(sdl.openAudio, "Mix_OpenAudio");
    resolve(sdl.closeAudio, "Mix_CloseAudio");
    resolve(sdl.querySpec, "Mix_QuerySpec");
    resolve(sdl.allocateChannels, "Mix_AllocateChannels");
    resolve(sdl.volume, "Mix_Volume");
    resolve(sdl.playing, "Mix_Playing");
    resolve(sdl.haltChannel, "Mix_HaltChannel");
    resolve(sdl.playChannelTimed, "Mix_PlayChannelTimed");
    resolve(sdl.getChunk, "Mix_GetChunk");
    // One missing name rejects the whole table, so no caller meets a null among the functions
    // resolved here.
    if (!found) return std::nullopt;
    return sdl;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    static const std::optional<SdlLibrary> sdl = load();
    return sdl ? &*sdl : nullptr;
}

}  // namespace platform
