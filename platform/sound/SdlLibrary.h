#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// The functions of SDL and SDL_mixer that the sound player calls, found at run time. The program
// is not linked against them: the two libraries bring some forty more (decoders, synthesizers,
// sound servers, window systems), whose loading and relocation took a tenth of the start's work
// before the first line of main. The player loads them beside the window's thread instead.
struct SdlLibrary {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_RWFromFile) rwFromFile;
    decltype(&SDL_RWclose) rwClose;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_GetChunk) getChunk;
};

// Loads the libraries on the first call, from any thread; they stay loaded to the program's end.
// nullptr when they, or one of the functions, cannot be found: the player then stays silent, as
// without an audio device.
const SdlLibrary* sdlLibrary();

}  // namespace platform
