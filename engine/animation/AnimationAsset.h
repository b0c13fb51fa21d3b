#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace engine {

// A clip, controller or rig file that cannot be used. The message names the file and the place:
// "line 4, column 9" for a syntax error, a JSON path such as "/states/2/clip" otherwise.
class AnimationAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// File access shared by clips, controllers and rigs.
class AnimationAsset {
public:
    // Relative paths are taken from the game's animations folder (assets/animations).
    static std::filesystem::path resolve(const std::filesystem::path& path);
    // The key a cache stores the file under (the same file reached two ways is one entry).
    static std::string cacheKey(const std::filesystem::path& resolved);
    // Parses a JSON file; throws AnimationAssetError naming the file (and line and column).
    static nlohmann::json read(const std::filesystem::path& file);
};

// A value inside a parsed asset that knows where it sits, so a semantic error can say where.
class AssetNode {
public:
    AssetNode(const nlohmann::json& value, std::string path, const std::filesystem::path& file)
        : value_(&value), path_(std::move(path)), file_(&file) {}

    [[noreturn]] void fail(const std::string& message) const;

    const nlohmann::json& json() const { return *value_; }
    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return *file_; }

    // Objects: a required member, an optional one, and a guard against misspelt keys.
    AssetNode operator[](const char* key) const;
    bool has(const char* key) const;
    void allowOnly(std::initializer_list<const char*> keys) const;

    // Arrays
    size_t size() const;
    AssetNode at(size_t index) const;

    // Scalars, each checking its type
    float number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;
    float number(const char* key, float fallback) const { return has(key) ? (*this)[key].number() : fallback; }
    bool boolean(const char* key, bool fallback) const { return has(key) ? (*this)[key].boolean() : fallback; }

private:
    const nlohmann::json* value_;
    std::string path_;
    const std::filesystem::path* file_;
};

} // namespace engine
