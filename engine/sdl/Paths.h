#pragma once
#include <filesystem>
#include <string>

namespace engine {

struct Paths {
    // The folder for the player's files: `requested`, else the platform's preference folder for
    // the game `app` of maker `org`. Created when missing; throws std::runtime_error naming the
    // folder when it cannot be.
    static std::filesystem::path dataFolder(const std::string& requested, const char* org, const char* app);
    // The game's read-only assets: next to the executable when installed, else the source tree.
    static std::filesystem::path assetFolder();
};

} // namespace engine
