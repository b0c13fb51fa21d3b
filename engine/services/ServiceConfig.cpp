/*
 * Holds the service settings in one process-wide map that load() and set() write and both get()
 * overloads read. The map has no lock, so writes must not overlap with reads from other threads.
 */
#include "engine/services/ServiceConfig.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::string> gValues;
}

void ServiceConfig::load(const std::filesystem::path& file) {
    const JsonFile doc = JsonFile::load(file);
    const JsonNode root = doc.root();
    if (!root.json().is_object()) root.fail("expected an object of strings");
    // Merges into the map: a key set earlier stays unless this file names it too.
    for (const auto& item : root.json().items()) gValues[item.key()] = root[item.key().c_str()].string();
}

std::string ServiceConfig::get(const std::string& key) {
    auto it = gValues.find(key);
    if (it != gValues.end()) return it->second;
    Log::get("services")->warn("service setting '{}' is not configured", key);
    return {};
}

std::string ServiceConfig::get(const std::string& key, const std::string& fallback) {
    auto it = gValues.find(key);
    return it != gValues.end() ? it->second : fallback;
}

void ServiceConfig::set(const std::string& key, const std::string& value) { gValues[key] = value; }

} // namespace engine
