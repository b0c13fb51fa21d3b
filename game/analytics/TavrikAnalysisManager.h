#pragma once
#include "engine/core/Behaviour.h"
#include "engine/services/RemoteConfigSource.h"

#include <functional>
#include <string>
#include <vector>

// Starts the analytics service, reports ad impressions and ad revenue, and reads the remote data
// entries that carry the device-tier documents. The first one created stays; later ones remove
// their own object.
class TavrikAnalysisManager : public engine::Behaviour {
public:
    enum class AnalyticsType { ENGINE = 0, FIREBASE = 1, FACEBOOK = 2, NONE = 3 };
    enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };

    // One named remote data entry with its default and the event raised when a value arrives.
    struct FirebaseRemoteData {
        std::string name;
        DataType type = DataType::JSON;
        int32_t DefaultValue_Number = 0;
        std::string DefaultValue_String;
        bool DefaultValue_Boolean = false;
        std::string DefaultValue_Json;
        std::function<void(FirebaseRemoteData&)> onFetched;
    };

    // The ad service's report of what one impression earned.
    struct AdRevenue {
        std::string network, adUnitId, format, countryCode, precision;
        double revenue = 0;
    };

    static inline TavrikAnalysisManager* Instance = nullptr;

    AnalyticsType analyticsType = AnalyticsType::FIREBASE;
    bool sendAnalytics = true;
    bool isInstanced = false;
    std::vector<FirebaseRemoteData> remote_Data;
    std::string remote_adsSettings, remote_LowEndDevices;
    std::vector<std::function<void()>> OnFirebaseInitialized, OnRemoteConfigInitialized;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetupPluginRemoteData();
    void FetchFireBase();
    void OnRemoteDataFetched(const nlohmann::json& values);

    // Ad events: by kind ("BANNER", "STATIC", "REWARDED", ... as the ad placement names them) and
    // by event name, the latter choosing the channel.
    void AdAnalysis(const std::string& kind);
    void AdAnalysisEvent(const std::string& eventName);
    static std::string adEventName(const std::string& kind);
    void PaidAdAnalytics(const std::string& format, const AdRevenue& report);

private:
    engine::Routine awaitFetch();
    void OnFetchAdsSettings(FirebaseRemoteData& entry);
    void OnFetchLowEndDevicesSettings(FirebaseRemoteData& entry);
    static void raise(const std::vector<std::function<void()>>& event);
};
