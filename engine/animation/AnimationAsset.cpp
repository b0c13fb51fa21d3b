#include "engine/animation/AnimationAsset.h"

#include "engine/core/AssetFile.h"

namespace engine {

std::filesystem::path AnimationAsset::resolve(const std::filesystem::path& path) {
    return path.is_absolute() ? path : AssetFile::path(std::filesystem::path("animations") / path);
}

std::string AnimationAsset::cacheKey(const std::filesystem::path& resolved) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(resolved, ec);
    return (ec ? resolved.lexically_normal() : canonical).string();
}

JsonFile AnimationAsset::read(const std::filesystem::path& file) { return JsonFile::load(file); }

} // namespace engine
