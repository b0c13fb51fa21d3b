/*
 * Fetches the remote configuration after a wait and sorts its values into typed variables. Start
 * launches a coroutine that polls the source frame by frame and passes a successful map to
 * readValues, which checks a value before storing it. If at least one variable took a value,
 * tellMenu has a running main menu read again. Awake also registers a lookup with MenuRemoteValues
 * that returns a variable's JSON text by name. The getters return what the variables hold at that
 * moment, defaults included.
 */
#include "game/remote/FirebaseDataFetcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/MenuRemoteValues.h"
#include "game/remote/RemoteValueRules.h"

#include <cmath>

namespace {
auto& log() {
    static auto logger = engine::Log::get("remote");
    return logger;
}
using Name = RemoteConfigVariable::FetchVariableName;
using Type = RemoteConfigVariable::FetchVariableType;

RemoteConfigVariable declare(Name n, Type t) {
    RemoteConfigVariable v;
    v.fetchVariableName = n;
    v.fetchVariableType = t;
    return v;
}
} // namespace

std::vector<RemoteConfigVariable> FirebaseDataFetcher::sceneVariables() {
    return {declare(Name::ModeJson, Type::JASON), declare(Name::BoundayCount_Ad, Type::JASON),
            declare(Name::Easy_Balls, Type::JASON), declare(Name::Loft_IsRewardedInterstitial, Type::JASON),
            declare(Name::showAdDelay, Type::INT)};
}

void FirebaseDataFetcher::Awake() {
    instance = this;
    // The lambda captures nothing and looks up the instance when called, so after destruction it
    // returns an empty string instead of touching a dead object.
    MenuRemoteValues::setSource(
        [](const std::string& name) { return instance ? instance->getJasonRemoteConfigValue(name) : std::string(); });
}

void FirebaseDataFetcher::OnDestroy() {
    // A newer fetcher may have taken over in Awake; leaving early keeps its pointer and its source
    // in place.
    if (instance != this) return;
    instance = nullptr;
    MenuRemoteValues::setSource({});
}

void FirebaseDataFetcher::Start() { StartCoroutine(fetchAfterWait()); }

engine::Routine FirebaseDataFetcher::fetchAfterWait() {
    engine::WaitForSecondsRealtime wait(initialWaitForWait);
    co_await wait;
    // The local stand-in has no dependencies to resolve.
    dependencyStatus = "Available";
    engine::RemoteConfigSource& source = engine::Services::remoteConfig();
    source.fetch();
    std::optional<engine::RemoteFetch> fetched = source.poll();
    // Yields a frame between polls so the game keeps running while the fetch is pending. The loop
    // has no time limit of its own.
    while (!fetched) {
        engine::NextFrame next;
        co_await next;
        fetched = source.poll();
    }
    if (!fetched->ok) {
        log()->info("Fetch encountered an error.");
        log()->warn("remote configuration: {}; every variable keeps its default", fetched->error);
        co_return;
    }
    log()->info("Fetch completed successfully!");
    // Availability rules are not counted, so a document with only adFill keys does not trigger a
    // menu update.
    if (readValues(fetched->values) > 0) tellMenu(*this);
    engine::NextFrame activated;
    co_await activated;
    log()->info("Remote data loaded and ready (last fetch time {:.1f}).", engine::Time::realtimeSinceStartup);
}

// An ad-availability rule ("always", "never", or n for every n-th request) replaces the service
// setting of the same key, which the ad network reads at its next load.
void FirebaseDataFetcher::overrideAdFill(const std::string& key, const nlohmann::json& value) {
    // An empty current setting marks the key as unknown: a remote document can change an existing
    // setting but not add one.
    if (engine::ServiceConfig::get(key).empty()) {
        log()->warn("remote value '{}': no ad format has this availability setting", key);
        return;
    }
    if (value.is_string())
        engine::ServiceConfig::set(key, value.get<std::string>());
    else if (value.is_number_integer() && value.get<int64_t>() > 0)
        engine::ServiceConfig::set(key, std::to_string(value.get<int64_t>()));
    else
        log()->warn("remote value '{}': not \"always\", \"never\" or a whole number above 0; the setting stays", key);
}

int FirebaseDataFetcher::readValues(const nlohmann::json& values) {
    fetchValue = values;
    int taken = 0;
    for (const auto& [key, value] : values.items()) {
        // A prefix test, made before the variable search so that these keys cannot land in a
        // variable.
        if (key.rfind("adFill", 0) == 0) {
            overrideAdFill(key, value);
            continue;
        }
        // The first variable whose name contains the key takes it.
        RemoteConfigVariable* v = nullptr;
        // Case-sensitive and in declaration order: with the scene's variables the key "Ad" goes to
        // BoundayCount_Ad, although showAdDelay contains it too. An empty key would be found in
        // every name, so it is excluded.
        for (RemoteConfigVariable& candidate : remoteConfigVariables)
            if (!key.empty() &&
                std::string(RemoteConfigVariable::name(candidate.fetchVariableName)).find(key) != std::string::npos) {
                v = &candidate;
                break;
            }
        if (!v) continue; // a value for the other client, or for a later release
        // Has to come before the switch: get throws on a value of the wrong type, and the cast to
        // int32_t needs a range that is already proved.
        if (const std::string why = RemoteValueRules::check(*v, value); !why.empty()) {
            log()->warn("remote value '{}': {}; {} keeps its default", key, why,
                        RemoteConfigVariable::name(v->fetchVariableName));
            continue;
        }
        switch (v->fetchVariableType) {
        // Drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        case Type::INT: v->fetchVariableInt = static_cast<int32_t>(std::trunc(value.get<double>())); break;
        case Type::TEXT: v->fetchVariableString = value.get<std::string>(); break;
        case Type::BOOL: v->fetchVariableBoal = value.get<bool>(); break;
        case Type::JASON: v->fetchVariableJson = RemoteValueRules::jsonText(value); break;
        }
        v->isSynced = true;
        // Counts keys, not variables: two keys that land on one variable add two, and the later
        // value stays.
        ++taken;
    }
    return taken;
}

void FirebaseDataFetcher::tellMenu(const FirebaseDataFetcher& fetcher) {
    MainMenuListiner* menu = MainMenuListiner::instance;
    if (!menu) return; // the menu reads the values itself when it starts
    menu->readRemoteSettings();
    // A remote button order is laid out once; from then on the stored order holds.
    const RemoteConfigVariable* order = fetcher.variableNamed("ModeJson");
    // The flag matters: a variable with no remote value normally holds empty text, which parses to
    // a discarded value on which value() would throw. A synced one has passed the check and is a
    // JSON object; 5 is used when it lacks the member.
    if (order && order->isSynced) {
        const nlohmann::json record = nlohmann::json::parse(order->fetchVariableJson, nullptr, false);
        menu->SetModes(record.value("modeUnlockIndex", 5));
    }
}

// Compares the whole name, unlike the partial match in readValues. The pointer leads into the
// vector, so it must not be kept across a change to the list.
const RemoteConfigVariable* FirebaseDataFetcher::variableNamed(const std::string& name) const {
    for (const RemoteConfigVariable& v : remoteConfigVariables)
        if (name == RemoteConfigVariable::name(v.fetchVariableName)) return &v;
    return nullptr;
}

// An unknown name gives 0. readValues fills only the field of the declared type, so asking for a
// variable of another type gives that field's default.
int32_t FirebaseDataFetcher::getIntRemoteConfigValue(const std::string& name) const {
    const RemoteConfigVariable* v = variableNamed(name);
    return v ? v->fetchVariableInt : 0;
}
std::string FirebaseDataFetcher::getStringRemoteConfigValue(const std::string& name) const {
    const RemoteConfigVariable* v = variableNamed(name);
    return v ? v->fetchVariableString : std::string();
}
bool FirebaseDataFetcher::getBoolRemoteConfigValue(const std::string& name) const {
    const RemoteConfigVariable* v = variableNamed(name);
    return v && v->fetchVariableBoal;
}
std::string FirebaseDataFetcher::getJasonRemoteConfigValue(const std::string& name) const {
    const RemoteConfigVariable* v = variableNamed(name);
    return v ? v->fetchVariableJson : std::string();
}
