#pragma once
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// Shared by the fuzz targets: a private scratch folder, quiet logs, and files written from input.
namespace fuzz {

// A folder of this process only, made once; the game's data folder points there so nothing a
// target does reaches a real store.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("cricket-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        engine::Application::persistentDataPath = d;
        // Every rejected input logs why; thousands of lines a second would only slow the run.
        engine::Log::setLevel(spdlog::level::off);
        return d;
    }();
    return dir;
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void writeFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
