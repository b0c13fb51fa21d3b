#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// Wires remote configuration and analytics into a run: the services at start, the managers in the
// first scene, and what the state line shows of them.
namespace RemoteSetup {

// `requested` is --remote-config (empty: `remote_config.json` in the data folder when there is one,
// else the built-in defaults). A requested document that cannot be read throws
// std::runtime_error naming it. Analytics go to `analytics.jsonl` in the data folder.
void installServices(const std::string& requested, const std::filesystem::path& dataFolder);

// The managers, on one object that survives scene loads; built with the first scene.
void buildManagers();

// The remote values in force, for the state line; null when the run read no remote document, so
// such runs print what they always printed.
nlohmann::json stateLine();

} // namespace RemoteSetup
