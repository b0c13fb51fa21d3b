#pragma once
#include "engine/core/JsonFile.h"

#include <filesystem>
#include <string>

namespace engine {

// A clip, controller or rig file that cannot be used. The message names the file and the place:
// "file:4:9: reason" for a syntax error, a field path such as "states[2].clip" otherwise.
using AnimationAssetError = JsonError;
// A value inside a parsed clip, controller or rig that knows where it sits.
using AssetNode = JsonNode;

// File access shared by clips, controllers and rigs.
class AnimationAsset {
public:
    // Relative paths are taken from the game's animations folder (assets/animations).
    static std::filesystem::path resolve(const std::filesystem::path& path);
    // The key a cache stores the file under (the same file reached two ways is one entry).
    static std::string cacheKey(const std::filesystem::path& resolved);
    // Reads and parses a file; throws AnimationAssetError naming the file (and line and column).
    static JsonFile read(const std::filesystem::path& file);
};

} // namespace engine
