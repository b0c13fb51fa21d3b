#include "engine/animation/AnimationAsset.h"

#include "engine/core/Application.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path AnimationAsset::resolve(const std::filesystem::path& path) {
    if (path.is_absolute()) return path;
    std::filesystem::path root =
        Application::assetPath.empty() ? std::filesystem::path(CRICKET_ASSET_DIR) : Application::assetPath;
    return root / "animations" / path;
}

std::string AnimationAsset::cacheKey(const std::filesystem::path& resolved) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(resolved, ec);
    return (ec ? resolved.lexically_normal() : canonical).string();
}

nlohmann::json AnimationAsset::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AnimationAssetError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // what() carries "at line L, column C".
        throw AnimationAssetError(file.string() + ": " + e.what());
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double is reported apart from syntax errors.
        throw AnimationAssetError(file.string() + ": " + e.what());
    }
}

void AssetNode::fail(const std::string& message) const {
    throw AnimationAssetError(file_->string() + ": " + (path_.empty() ? "/" : path_) + ": " + message);
}

AssetNode AssetNode::operator[](const char* key) const {
    if (!value_->is_object()) fail("expected an object");
    auto it = value_->find(key);
    if (it == value_->end()) fail(std::string("missing \"") + key + "\"");
    return AssetNode(*it, path_ + "/" + key, *file_);
}

bool AssetNode::has(const char* key) const { return value_->is_object() && value_->contains(key); }

void AssetNode::allowOnly(std::initializer_list<const char*> keys) const {
    if (!value_->is_object()) fail("expected an object");
    for (const auto& [key, value] : value_->items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) AssetNode(value, path_ + "/" + key, *file_).fail("unknown field \"" + key + "\"");
    }
}

size_t AssetNode::size() const {
    if (!value_->is_array()) fail("expected an array");
    return value_->size();
}

AssetNode AssetNode::at(size_t index) const {
    if (!value_->is_array() || index >= value_->size())
        fail("expected an array of at least " + std::to_string(index + 1));
    return AssetNode((*value_)[index], path_ + "/" + std::to_string(index), *file_);
}

float AssetNode::number() const {
    if (!value_->is_number()) fail("expected a number");
    float v = value_->get<float>();
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
}

int AssetNode::integer() const {
    if (!value_->is_number_integer()) fail("expected an integer");
    return value_->get<int>();
}

bool AssetNode::boolean() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

std::string AssetNode::string() const {
    if (!value_->is_string()) fail("expected a string");
    return value_->get<std::string>();
}

} // namespace engine
