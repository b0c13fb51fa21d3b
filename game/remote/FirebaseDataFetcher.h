#pragma once
#include "engine/core/Behaviour.h"
#include "game/remote/RemoteConfigVariable.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The game variables of the remote configuration. A while after start it fetches the remote values,
// gives each variable the value of the first key its name contains, and has the main menu read them
// again. Lives on an object that survives scene loads.
class FirebaseDataFetcher : public engine::Behaviour {
public:
    static inline FirebaseDataFetcher* instance = nullptr;

    float initialWaitForWait = 10.0f; // real seconds before the first fetch
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    std::string dependencyStatus; // "Available" once the service answered
    nlohmann::json fetchValue = nlohmann::json::object(); // the last map of remote values

    // The game's variables as the first scene declares them.
    static std::vector<RemoteConfigVariable> sceneVariables();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int32_t getIntRemoteConfigValue(const std::string& name) const;
    std::string getStringRemoteConfigValue(const std::string& name) const;
    bool getBoolRemoteConfigValue(const std::string& name) const;
    std::string getJasonRemoteConfigValue(const std::string& name) const;

    // Takes a fetched map: each valid value goes to its variable; each refused one is warned about
    // once, naming its key, and the variable keeps what it had. Returns how many were taken.
    // Keys "adFill<Format>" set the ad network's availability rules instead.
    int readValues(const nlohmann::json& values);

private:
    engine::Routine fetchAfterWait();
    const RemoteConfigVariable* variableNamed(const std::string& name) const;
    // Tells the main menu that its remote values changed.
    static void tellMenu(const FirebaseDataFetcher& fetcher);
    static void overrideAdFill(const std::string& key, const nlohmann::json& value);
};
