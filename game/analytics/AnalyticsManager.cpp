/*
 * Turns game events into named analytics events with text parameters. The event methods pass
 * through send, which logs an exception from the sink instead of letting it reach the game.
 * Activity and level events also set a flag in PlayerPrefs, so a repeat is dropped before it gets
 * to send.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"

namespace {
auto& log() {
    static auto logger = engine::Log::get("analytics");
    return logger;
}
} // namespace

// Indexes by the enum's number, so the array must keep the order of LevelStates, and a new state
// needs its text here too.
const char* AnalyticsManager::name(LevelStates s) {
    static const char* names[] = {"started", "ended", "IPL", "win", "lost", "activityStarted", "activityEnded"};
    return names[static_cast<int>(s)];
}

void AnalyticsManager::send(const char* channel, const std::string& name, const engine::AnalyticsSink::Params& params) {
    try {
        engine::Services::analytics().logEvent(channel, name, params);
    } catch (const std::exception& e) {
        log()->error("analytics event {} not sent: {}", name, e.what());
    }
}

void AnalyticsManager::WatchRewardedAd_Event_FirebaseAnalytics(const std::string& name) {
    send(kService, "RewardedAd", {{name, "1"}});
}

void AnalyticsManager::UnlockAllBats_Event_FirebaseAnalytics(const std::string& state) {
    send(kService, "UnlockBats", {{"unlockBatState", state}});
    log()->info("UnlockBats -> unlockBatState > {}", state);
}

void AnalyticsManager::Activity_Event_FirebaseAnalytics(int n, LevelStates state) {
    // One flag for each n, whatever the state: once a call with n = 3 has set Activity3, later
    // calls with 3 return early.
    const std::string key = "Activity" + std::to_string(n);
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
    engine::PlayerPrefs::SetInt(key, 1);
    send(kService, "Activity", {{name(state), std::to_string(n)}});
}

void AnalyticsManager::Level_Event_FirebaseAnalytics(int n, LevelStates state) {
    // Started and ended have separate flags: level 3 can send once under firebaselvlstart3 and
    // once under firebaselvlend3. Any other state leaves the key empty, and nothing is sent.
    std::string key;
    if (state == LevelStates::started) key = "firebaselvlstart" + std::to_string(n);
    if (state == LevelStates::ended) key = "firebaselvlend" + std::to_string(n);
    if (key.empty() || engine::PlayerPrefs::GetInt(key, 0) == 1) return;
    engine::PlayerPrefs::SetInt(key, 1);
    send(kService, "Levels", {{name(state), std::to_string(n)}});
}

void AnalyticsManager::IPL_Event_FirebaseAnalytics(const std::string& matchName, LevelStates state) {
    send(kService, "League", {{name(state), matchName}});
}

void AnalyticsManager::SaveMe_Event_FirebaseAnalytics(const std::string& name) { send(kService, name, {}); }
void AnalyticsManager::BoundaryMilStone_Event_FirebaseAnalytics(const std::string& name) { send(kService, name, {}); }

void AnalyticsManager::CrossPromoClicked_Event_FirebaseAnalytics(const std::string& value) {
    send(kService, "CrossPromo", {{"CrossPromoClicked", value}});
}

void AnalyticsManager::SessionTime_Event(const std::string& mark) { send(kService, mark, {}); }

void AnalyticsManager::customEvent(const std::string& name, const engine::AnalyticsSink::Params& params) {
    send(kEngine, name, params);
}
