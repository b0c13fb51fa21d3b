#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Ids and keys of the platform services, read from assets/config/services.json (never in code).
class ServiceConfig {
public:
    // Loads the file; throws std::runtime_error naming the file and the problem.
    static void load(const std::filesystem::path& file);
    // The value of `key`; an unknown key is logged and reads as empty.
    static std::string get(const std::string& key);
    // The value of an optional `key`, or `fallback` when the file has none.
    static std::string get(const std::string& key, const std::string& fallback);
    static void set(const std::string& key, const std::string& value);
};

} // namespace engine
