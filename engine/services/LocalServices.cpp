/*
 * Holds the one instance of each outside service and hands it out by reference. Each getter builds
 * a local implementation on first use unless a setter has installed another one before. Setters
 * and resetToLocal destroy the previous instance, so references taken earlier must not be used
 * afterwards. The local analytics and store classes just write log lines.
 */
#include "engine/services/LocalServices.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/SocialServiceFactory.h"

namespace engine {

namespace {
auto& log() {
    static auto logger = Log::get("services");
    return logger;
}

// make runs only while the pointer is empty. Passing null to a setter therefore brings the local
// service back on the next call.
template <class T>
T& slot(std::unique_ptr<T>& p, auto make) {
    if (!p) p = make();
    return *p;
}

std::unique_ptr<AdNetwork> gAds;
std::unique_ptr<AnalyticsSink> gAnalytics;
std::unique_ptr<SocialService> gSocial;
std::unique_ptr<StoreService> gStore;
std::unique_ptr<RemoteConfigSource> gRemoteConfig;
} // namespace

void LocalAnalyticsSink::logEvent(const std::string& channel, const std::string& name, const Params& params) {
    std::string text;
    // Params is a sorted map, so keys come out alphabetically: mode=cup and level=3 are logged as
    // " level=3 mode=cup".
    for (const auto& [k, v] : params) text += " " + k + "=" + v;
    log()->info("analytics [{}] {}{}", channel, name, text);
}

void LocalStoreService::openStorePage(const std::string& packageId) { log()->info("store page opened: {}", packageId); }
void LocalStoreService::requestReview() { log()->info("review flow requested"); }

AdNetwork& Services::ads() {
    return slot(gAds, [] { return std::make_unique<LocalAdNetwork>(); });
}
AnalyticsSink& Services::analytics() {
    return slot(gAnalytics, [] { return std::make_unique<LocalAnalyticsSink>(); });
}
SocialService& Services::social() {
    // The boards' own file sits next to the saved progress; with no data folder (unit tests) they
    // live in memory.
    return slot(gSocial, [] {
        // The path is read when the service is built, so persistentDataPath must be set before the
        // first call to social. A later change has no effect until the service is replaced or
        // reset.
        const auto& dir = Application::persistentDataPath;
        return makeSocialService(dir.empty() ? std::filesystem::path() : dir / "boards.db");
    });
}
StoreService& Services::store() {
    return slot(gStore, [] { return std::make_unique<LocalStoreService>(); });
}

RemoteConfigSource& Services::remoteConfig() {
    return slot(gRemoteConfig, [] { return std::make_unique<LocalRemoteConfigSource>(); });
}

// Takes ownership. A listener set on the old network is not carried over to the new one.
void Services::setAds(std::unique_ptr<AdNetwork> s) { gAds = std::move(s); }
void Services::setAnalytics(std::unique_ptr<AnalyticsSink> s) { gAnalytics = std::move(s); }
void Services::setSocial(std::unique_ptr<SocialService> s) { gSocial = std::move(s); }
void Services::setStore(std::unique_ptr<StoreService> s) { gStore = std::move(s); }
void Services::setRemoteConfig(std::unique_ptr<RemoteConfigSource> s) { gRemoteConfig = std::move(s); }
// Only empties the pointers; fresh local services appear when next asked for, without the loaded
// ads or listener of the old ones.
void Services::resetToLocal() {
    gAds.reset();
    gAnalytics.reset();
    gSocial.reset();
    gStore.reset();
    gRemoteConfig.reset();
}

} // namespace engine
