/*
 * Turns asset names into full paths and loads whole files into memory through SDL; path() only
 * joins names, so a missing file first shows up as the exception from read().
 */
#include "engine/core/AssetFile.h"

#include "engine/core/Application.h"

#include <SDL.h>

namespace engine {

std::filesystem::path AssetFile::path(const std::filesystem::path& relative) {
    if (relative.is_absolute()) return relative;
    const std::filesystem::path root =
        Application::assetPath.empty() ? std::filesystem::path(ENGINE_ASSET_DIR) : Application::assetPath;
    return root / relative;
}

std::string AssetFile::read(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) throw AssetFileError(file.string() + ": cannot be read: " + SDL_GetError());
    std::string bytes;
    char buf[4096];
    // The count of each read bounds the append, so a short last chunk adds no stale buffer bytes.
    size_t n = 0;
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) bytes.append(buf, n);
    SDL_RWclose(rw);
    return bytes;
}

} // namespace engine
