#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A path in the temporary folder that no other test process shares: ctest runs tests in parallel,
// so a fixed name lets one test overwrite or delete another's file mid-read.
inline std::filesystem::path scratchPath(const std::string& stem) {
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + stem);
}
