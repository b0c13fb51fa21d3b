#include "engine/services/ServiceConfig.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>

namespace engine {

namespace {
std::map<std::string, std::string> gValues;
}

void ServiceConfig::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    } catch (const nlohmann::json::out_of_range& e) { // a number too large for a double
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error(file.string() + ": expected an object of strings");
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) throw std::runtime_error(file.string() + ": " + key + ": expected a string");
        gValues[key] = value.get<std::string>();
    }
}

std::string ServiceConfig::get(const std::string& key) {
    auto it = gValues.find(key);
    if (it != gValues.end()) return it->second;
    Log::get("services")->warn("service setting '{}' is not configured", key);
    return {};
}

void ServiceConfig::set(const std::string& key, const std::string& value) { gValues[key] = value; }

} // namespace engine
