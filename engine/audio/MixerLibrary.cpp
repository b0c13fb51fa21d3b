/*
 * Loads SDL_mixer at run time and fills a table of function pointers from it. The result is all or
 * nothing: one missing function discards the table, so callers need to test only the table itself
 * and not each pointer.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/Log.h"

#include <memory>
#include <type_traits>

namespace engine {

namespace {
#if defined(__ANDROID__)
constexpr const char* kLibraryNames[] = {"libSDL2_mixer.so"};
#elif defined(_WIN32)
constexpr const char* kLibraryNames[] = {"SDL2_mixer.dll"};
#elif defined(__APPLE__)
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer.dylib"};
#else
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#endif

std::unique_ptr<MixerLibrary> load() {
    auto log = Log::get("audio");
    void* handle = nullptr;
    // Names are tried in order, and the first that loads wins.
    for (const char* name : kLibraryNames)
        if ((handle = SDL_LoadObject(name))) break;
    if (!handle) {
        log->warn("SDL_mixer cannot be loaded ({}): {}", kLibraryNames[0], SDL_GetError());
        return nullptr;
    }
    auto lib = std::make_unique<MixerLibrary>();
    bool complete = true;
    // A missing function does not stop the search, so the log names each one that is absent.
    auto resolve = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
        if (!fn) {
            log->warn("SDL_mixer lacks {}", name);
            complete = false;
        }
    };
// The list entry for PlayChannel becomes resolve(lib->PlayChannel, "Mix_PlayChannel").
#define ENGINE_MIXER_RESOLVE(ret, name, ...) resolve(lib->name, "Mix_" #name);
    ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_RESOLVE)
#undef ENGINE_MIXER_RESOLVE
    // The handle stays open: the mixer's audio thread runs inside it until the process ends.
    return complete ? std::move(lib) : nullptr;
}
} // namespace

const MixerLibrary* MixerLibrary::get() {
    // A failed load is remembered too: the null pointer stays, and later calls do not try again.
    static const std::unique_ptr<MixerLibrary> lib = load();
    return lib.get();
}

} // namespace engine
