#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the mixer backend calls, loaded from the shared library the first time
// a window asks for sound. A headless run never maps the library, nor the codec libraries it
// brings with it (dozens), so it starts in a fraction of the time.
#define ENGINE_MIXER_FUNCTIONS(X)                                                                                      \
    X(int, OpenAudioDevice, int, Uint16, int, int, const char*, int)                                                   \
    X(void, CloseAudio, void)                                                                                          \
    X(void, ChannelFinished, void(SDLCALL*)(int))                                                                      \
    X(int, AllocateChannels, int)                                                                                      \
    X(int, ReserveChannels, int)                                                                                       \
    X(Mix_Chunk*, QuickLoad_RAW, Uint8*, Uint32)                                                                       \
    X(void, FreeChunk, Mix_Chunk*)                                                                                     \
    X(int, PlayChannel, int, Mix_Chunk*, int)                                                                          \
    X(int, HaltChannel, int)                                                                                           \
    X(void, Pause, int)                                                                                                \
    X(void, Resume, int)                                                                                               \
    X(int, Volume, int, int)                                                                                           \
    X(int, Playing, int)                                                                                               \
    X(int, Paused, int)

struct MixerLibrary {
#define ENGINE_MIXER_MEMBER(ret, name, ...) ret(SDLCALL* name)(__VA_ARGS__) = nullptr;
    ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_MEMBER)
#undef ENGINE_MIXER_MEMBER

    // Loaded once and kept for the process's life; nullptr, with the reason logged, when the
    // library or one of its functions cannot be found (the game then plays silent).
    static const MixerLibrary* get();
};

} // namespace engine
