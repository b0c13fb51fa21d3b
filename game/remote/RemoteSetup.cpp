/*
 * Prepares a run's remote configuration and analytics, then reports the result. installServices
 * picks the document and creates the service objects, buildManagers creates the components that
 * work with them, and stateLine reads back the resulting switches and constants. The path in
 * gDocument is the state they share: it feeds the configuration source and decides whether there
 * is anything to report.
 */
#include "game/remote/RemoteSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/services/Services.h"
#include "game/ads/AdConstants.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/TavrikAnalysisManager.h"
#include "game/analytics/TavrikSessionTimeManager.h"
#include "game/core/GameConstants.h"
#include "game/remote/DeviceSettingsManager.h"
#include "game/remote/FirebaseDataFetcher.h"

#include <fstream>
#include <stdexcept>

namespace {
std::filesystem::path gDocument; // the remote document of this run; empty: none
} // namespace

namespace RemoteSetup {

void installServices(const std::string& requested, const std::filesystem::path& dataFolder) {
    // Cleared first, so a call that throws does not leave an earlier path behind.
    gDocument.clear();
    if (!requested.empty()) {
        std::ifstream probe(requested, std::ios::binary);
        // Opening a directory as a stream succeeds on some platforms, so that case is tested
        // separately.
        if (!probe || std::filesystem::is_directory(requested))
            throw std::runtime_error("--remote-config " + requested + ": cannot be read");
        gDocument = requested;
    } else if (std::filesystem::is_regular_file(dataFolder / "remote_config.json")) {
        gDocument = dataFolder / "remote_config.json";
    }
    if (!gDocument.empty()) engine::Log::get("remote")->info("remote configuration from {}", gDocument.string());
    engine::Services::setRemoteConfig(std::make_unique<engine::LocalRemoteConfigSource>(gDocument));
    engine::Services::setAnalytics(std::make_unique<engine::JsonLinesAnalyticsSink>(
        dataFolder / "analytics.jsonl", engine::JsonLinesAnalyticsSink::newSessionId()));
}

void buildManagers() {
    // One manager stands for the whole group: while its Instance is set, nothing is built again.
    if (TavrikAnalysisManager::Instance) return; // built once per run
    engine::GameObject* root = engine::GameObject::Create("RemoteConfiguration");
    engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<DeviceSettingsManager>(); // applied by the ad controller's start
    root->AddComponent<TavrikAnalysisManager>();
    // The list must be filled before values arrive; with an empty one readValues would drop each
    // key that is not an adFill rule.
    root->AddComponent<FirebaseDataFetcher>()->remoteConfigVariables = FirebaseDataFetcher::sceneVariables();
    root->AddComponent<TavrikSessionTimeManager>();
    AnalyticsManager::Instance();
}

nlohmann::json stateLine() {
    if (gDocument.empty()) return nullptr;
    nlohmann::json synced = nlohmann::json::array();
    if (const FirebaseDataFetcher* f = FirebaseDataFetcher::instance)
        for (const RemoteConfigVariable& v : f->remoteConfigVariables)
            if (v.isSynced) synced.push_back(RemoteConfigVariable::name(v.fetchVariableName));
    // Each inner pair starts with a string, so nlohmann::json turns this list into an object and
    // not an array.
    return {{"document", gDocument.string()},
            {"synced", synced},
            {"easy_balls", GameConstants::ballCounter_Jason},
            {"boundaryCount_Ad", GameConstants::boundaryCount_Ad},
            {"isLowEndDevice", AdConstants::isLowEndDevice},
            {"limitAds", AdConstants::limitAds},
            {"adDelay", AdConstants::adDelay},
            {"showInterstitialAd", AdConstants::showInterstitialAd},
            {"showRewardedAd", AdConstants::showRewardedAd}};
}

} // namespace RemoteSetup
