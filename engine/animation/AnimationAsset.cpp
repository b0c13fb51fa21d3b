#include "engine/animation/AnimationAsset.h"

#include "engine/core/AssetFile.h"

#include <unordered_map>

namespace engine {

std::filesystem::path AnimationAsset::resolve(const std::filesystem::path& path) {
    return path.is_absolute() ? path : AssetFile::path(std::filesystem::path("animations") / path);
}

std::string AnimationAsset::cacheKey(const std::filesystem::path& resolved) {
    // Figures ask for the same few files on every scene load: resolve each spelling through
    // the file system (symbolic links, "..") once.
    static std::unordered_map<std::string, std::string> known;
    auto [it, added] = known.try_emplace(resolved.string());
    if (added) {
        std::error_code ec;
        auto canonical = std::filesystem::weakly_canonical(resolved, ec);
        it->second = (ec ? resolved.lexically_normal() : canonical).string();
    }
    return it->second;
}

JsonFile AnimationAsset::read(const std::filesystem::path& file) { return JsonFile::load(file); }

} // namespace engine
