// The remote configuration document: parsed as the worker thread does, then handed to the game's
// variables. Refused values keep their defaults; nothing may throw past the fetcher.
#include "engine/services/RemoteConfigSource.h"
#include "game/remote/FirebaseDataFetcher.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    const engine::RemoteFetch fetch = engine::LocalRemoteConfigSource::parse(fuzz::text(data, size), "fuzz.json");
    if (!fetch.ok) return 0;
    FirebaseDataFetcher fetcher;
    fetcher.remoteConfigVariables = FirebaseDataFetcher::sceneVariables();
    fetcher.readValues(fetch.values);
    for (const RemoteConfigVariable& v : fetcher.remoteConfigVariables) {
        const char* name = RemoteConfigVariable::name(v.fetchVariableName);
        fetcher.getIntRemoteConfigValue(name);
        fetcher.getBoolRemoteConfigValue(name);
        fetcher.getStringRemoteConfigValue(name);
        // A taken record must read back as a JSON object, as the menu reads it.
        const std::string json = fetcher.getJasonRemoteConfigValue(name);
        if (v.isSynced && v.fetchVariableType == RemoteConfigVariable::FetchVariableType::JASON &&
            !nlohmann::json::parse(json, nullptr, false).is_object())
            __builtin_trap();
    }
    return 0;
}
