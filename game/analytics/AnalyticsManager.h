#pragma once
#include "engine/services/AnalyticsSink.h"
#include "game/analytics/GenericSingletonClass.h"

#include <string>

// The game's analytics events: one operation per kind of event, sent at once to the analytics
// service ("firebase") or the engine's custom-event channel ("custom"). A failing send is logged and
// the game goes on.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    static constexpr const char* kTypeName = "AnalyticsManager";
    static constexpr const char* kService = "firebase";
    static constexpr const char* kEngine = "custom";

    enum class LevelStates {
        started = 0,
        ended = 1,
        IPL = 2,
        win = 3,
        lost = 4,
        activityStarted = 5,
        activityEnded = 6
    };
    enum class levelState {
        LEVEL_STARTED = 0,
        LEVEL_ENDED = 1,
        HIGH_LEVEL_STARTED = 2,
        HIGH_LEVEL_ENDED = 3,
        OTHER_MODES = 4
    };
    enum class rewardedstate {
        FREE_COINS = 0,
        EXTRA_LIFE = 1,
        POWER_INCREASE = 2,
        HEALTH_INCREASE = 3,
        UNLOCK_LEVEL = 4,
        NO_VIDEO = 5,
        UNLOCK_PLAYER = 6,
        DOUBLE_COINS = 7
    };
    static const char* name(LevelStates s);

    // Service events
    void WatchRewardedAd_Event_FirebaseAnalytics(const std::string& name);
    void UnlockAllBats_Event_FirebaseAnalytics(const std::string& state);
    void Activity_Event_FirebaseAnalytics(int n, LevelStates state); // once per n per install
    void Level_Event_FirebaseAnalytics(int n, LevelStates state); // started/ended once per n
    void IPL_Event_FirebaseAnalytics(const std::string& matchName, LevelStates state);
    void SaveMe_Event_FirebaseAnalytics(const std::string& name);
    void BoundaryMilStone_Event_FirebaseAnalytics(const std::string& name);
    void CrossPromoClicked_Event_FirebaseAnalytics(const std::string& value);
    void crossPromotionAnalysis(const std::string&) {} // reports nothing
    // A mark of the session clock.
    void SessionTime_Event(const std::string& mark);

    // Engine custom events, as the screens name them.
    void customEvent(const std::string& name, const engine::AnalyticsSink::Params& params);

private:
    static void send(const char* channel, const std::string& name, const engine::AnalyticsSink::Params& params);
};
