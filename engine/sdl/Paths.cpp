/*
 * Picks the folder for the player's files and the folder for assets, each with a fallback when the
 * first choice is not there.
 */
#include "engine/sdl/Paths.h"

#include <SDL.h>

#include <stdexcept>
#include <system_error>

namespace engine {

std::filesystem::path Paths::dataFolder(const std::string& requested, const char* org, const char* app) {
    std::filesystem::path dir;
    if (!requested.empty()) {
        dir = requested;
    } else {
        char* pref = SDL_GetPrefPath(org, app);
        if (!pref) throw std::runtime_error(std::string("no preference folder: ") + SDL_GetError());
        // The path copies the string, so SDL's buffer can be freed right after.
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        throw std::runtime_error("cannot create the data folder '" + dir.string() + "'" +
                                 (ec ? ": " + ec.message() : std::string(": not a folder")));
    return dir;
}

std::filesystem::path Paths::assetFolder() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed = std::filesystem::path(base) / "assets";
        SDL_free(base);
        // An assets folder without a data folder inside does not count as installed.
        if (std::filesystem::is_directory(installed / "data")) return installed;
    }
    return ENGINE_ASSET_DIR;
}

} // namespace engine
