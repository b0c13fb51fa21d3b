#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// A JSON file that cannot be used. The message names the file and the place: "file:4:9: reason"
// for a syntax error, "file: teams[3].name: reason" for a value the game cannot take.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonNode;

// A parsed JSON document that remembers the file it came from.
class JsonFile {
public:
    // Reads a shipped file through AssetFile (relative paths from the asset folder) and parses it.
    static JsonFile load(const std::filesystem::path& file);
    // Parses text that came from `sourceName`.
    static JsonFile parse(const std::string& text, const std::string& sourceName);

    JsonNode root() const;
    const std::string& name() const { return *name_; }

private:
    JsonFile(std::string name, nlohmann::json doc)
        : name_(std::make_shared<std::string>(std::move(name))),
          doc_(std::make_shared<nlohmann::json>(std::move(doc))) {}
    // Shared, so nodes taken from a file stay valid when the file object is moved.
    std::shared_ptr<const std::string> name_;
    std::shared_ptr<const nlohmann::json> doc_;
};

// A value inside a JSON file that knows where it sits, so every complaint says file and field.
// Nodes point into their JsonFile, which must outlive them.
class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string path, const std::string& file)
        : value_(&value), path_(std::move(path)), file_(&file) {}

    [[noreturn]] void fail(const std::string& message) const;

    const nlohmann::json& json() const { return *value_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return *file_; }

    // Objects: a required member, whether an optional one is there, and a guard against misspelt keys.
    JsonNode operator[](const char* key) const;
    bool has(const char* key) const;
    void allowOnly(std::initializer_list<const char*> keys) const;

    // Arrays: the length, checked against `count` (at least, or exactly) when asked, and an entry.
    size_t size() const;
    size_t arraySize(const char* what, size_t count, bool exact = false) const;
    JsonNode at(size_t index) const;
    JsonNode operator[](size_t index) const { return at(index); }

    // Scalars, each checking its type (and, where given, its range).
    float number() const;
    float number(float lo, float hi) const;
    int integer() const;
    int integer(int lo, int hi) const;
    int atLeast(int lo) const;
    bool boolean() const;
    std::string string() const;
    std::string nonEmptyString() const;

    // Optional members: the fallback when absent, checked like a present one otherwise.
    float number(const char* key, float fallback) const { return has(key) ? (*this)[key].number() : fallback; }
    float number(const char* key, float fallback, float lo, float hi) const {
        return has(key) ? (*this)[key].number(lo, hi) : fallback;
    }
    int integer(const char* key, int fallback, int lo, int hi) const {
        return has(key) ? (*this)[key].integer(lo, hi) : fallback;
    }
    bool boolean(const char* key, bool fallback) const { return has(key) ? (*this)[key].boolean() : fallback; }

private:
    const nlohmann::json* value_;
    std::string path_;
    const std::string* file_;
};

} // namespace engine
