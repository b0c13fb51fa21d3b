#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Facts and requests about the running program that game code may use.
struct Application {
    static inline bool headless = true;
    static inline bool quitRequested = false;
    static inline std::filesystem::path persistentDataPath;
    static inline std::filesystem::path assetPath;
    static void Quit() { quitRequested = true; }
};

} // namespace engine
