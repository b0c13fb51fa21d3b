/*
 * Runs the analytics start-up, keeps the remote data entries and sends ad events. Start raises
 * OnFirebaseInitialized, fills remote_Data with default documents, then starts a fetch that a
 * coroutine polls. Fetched values are written over the matching entries, whose callbacks pass the
 * text on, and OnRemoteConfigInitialized is raised last. The ad methods stand apart from that
 * path: sendAnalytics and analyticsType decide whether and in what shape an event reaches the
 * sink.
 */
#include "game/analytics/TavrikAnalysisManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/remote/DeviceSettingsManager.h"

#include <sstream>

namespace {
auto& log() {
    static auto logger = engine::Log::get("analytics");
    return logger;
}
// Names the build in the engine channel's ad events.
constexpr const char* kAppVersion = "1.0";
// The mediation service whose revenue reports reach PaidAdAnalytics.
constexpr const char* kAdPlatform = "LocalAdNetwork";

std::string numberText(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
} // namespace

void TavrikAnalysisManager::Awake() {
    if (Instance && Instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstanced = true;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void TavrikAnalysisManager::OnDestroy() {
    // A duplicate is destroyed too, and its end must not clear the pointer to the one that stays.
    if (Instance == this) Instance = nullptr;
}

void TavrikAnalysisManager::Start() {
    // Keeps a duplicate from starting a fetch of its own.
    if (Instance != this) return;
    log()->info("Checking Dependencies");
    // The local sink needs nothing resolved: the service is available at once.
    sendAnalytics = true;
    log()->info("=================> Firebase Initialized Successfully =================>");
    raise(OnFirebaseInitialized);
    // The entries must be in place before the fetch, whose values are matched against remote_Data.
    // The handlers raised above run before this step, so they can't count on the entries.
    SetupPluginRemoteData();
    FetchFireBase();
}

// Calls the handlers in list order, skipping empty ones. A handler must not add to or remove from
// the same list, as that can invalidate the running loop.
void TavrikAnalysisManager::raise(const std::vector<std::function<void()>>& event) {
    for (const auto& f : event)
        if (f) f();
}

// Builds the two entries afresh; clearing first keeps a repeated call from doubling them. The
// defaults come from the live DeviceSettingsManager, or from AdsSettings::localDefaults() when
// there is none, and are stored as JSON text.
void TavrikAnalysisManager::SetupPluginRemoteData() {
    remote_Data.clear();
    const AdsSettings defaults = DeviceSettingsManager::instance ? DeviceSettingsManager::instance->adsSettingsPrefab
                                                                 : AdsSettings::localDefaults();
    // The fields are filled by position, in the order of the struct's members. The callback holds
    // this, so no copy of the entry may be used after the component is gone.
    FirebaseRemoteData device{"Device_Settings",
                              DataType::JSON,
                              0,
                              {},
                              false,
                              DeviceSettingsJson::write(defaults.deviceSettings).dump(),
                              [this](FirebaseRemoteData& e) { OnFetchAdsSettings(e); }};
    FirebaseRemoteData lowEnd{"LowEndDevices",
                              DataType::JSON,
                              0,
                              {},
                              false,
                              DeviceSettingsJson::write(defaults.lowEndDevices).dump(),
                              [this](FirebaseRemoteData& e) { OnFetchLowEndDevicesSettings(e); }};
    // An entry without default text is left out, and a fetched value then finds nothing to match
    // for it.
    if (device.DefaultValue_Json.empty()) {
        log()->warn("Json Devices Formatting Failed");
    } else {
        log()->info("Defaul Device Json Settings {}", device.DefaultValue_Json);
        remote_Data.push_back(std::move(device));
    }
    if (lowEnd.DefaultValue_Json.empty()) {
        log()->warn("Json Low End Formatting Failed");
    } else {
        log()->info("Defaul Low End Json Settings {}", lowEnd.DefaultValue_Json);
        remote_Data.push_back(std::move(lowEnd));
    }
}

void TavrikAnalysisManager::FetchFireBase() {
    engine::Services::remoteConfig().fetch();
    StartCoroutine(awaitFetch());
}

// Polls at once, then once a frame until a result is there, so the game keeps running meanwhile. A
// failed fetch ends here: no entry changes, and OnRemoteConfigInitialized is not raised.
engine::Routine TavrikAnalysisManager::awaitFetch() {
    std::optional<engine::RemoteFetch> fetched = engine::Services::remoteConfig().poll();
    while (!fetched) {
        engine::NextFrame next;
        co_await next;
        fetched = engine::Services::remoteConfig().poll();
    }
    if (fetched->ok) {
        log()->info("Fetch completed successfully!");
        OnRemoteDataFetched(fetched->values);
    } else {
        // The variables' client warns about the document; here the defaults simply stay.
        log()->info("Firebase Local Json Activated {}", fetched->error);
    }
}

void TavrikAnalysisManager::OnRemoteDataFetched(const nlohmann::json& values) {
    for (const auto& [key, value] : values.items()) {
        for (FirebaseRemoteData& entry : remote_Data) {
            // A match means the entry's name contains the key, not the reverse: Device_Settings
            // reaches only the first entry, Device reaches both, and Device_Settings_2 reaches
            // none. An empty key is contained in any name, hence the test before it.
            if (key.empty() || entry.name.find(key) == std::string::npos) continue;
            bool fits = true;
            switch (entry.type) {
            case DataType::NUMBER:
                // The type is checked first because get throws on, say, a string. A fraction such
                // as 2.9 is cut to 2.
                fits = value.is_number();
                if (fits) entry.DefaultValue_Number = value.get<int32_t>();
                break;
            case DataType::STRING:
                fits = value.is_string();
                if (fits) entry.DefaultValue_String = value.get<std::string>();
                break;
            case DataType::BOOLEAN:
                fits = value.is_boolean();
                if (fits) entry.DefaultValue_Boolean = value.get<bool>();
                break;
            case DataType::JSON:
                // A document may come as an object, which is written out as text, or as a string
                // already holding the text, which is taken unparsed.
                fits = value.is_object() || value.is_string();
                if (fits) entry.DefaultValue_Json = value.is_string() ? value.get<std::string>() : value.dump();
                break;
            }
            if (!fits) {
                log()->warn("remote value '{}': not of the entry's type; {} keeps its default", key, entry.name);
                continue;
            }
            // Runs after the value is stored, since the callback reads it from the entry's
            // DefaultValue fields.
            if (entry.onFetched) entry.onFetched(entry);
        }
    }
    log()->info("Custom Firebase Fetched");
    raise(OnRemoteConfigInitialized);
}

void TavrikAnalysisManager::OnFetchAdsSettings(FirebaseRemoteData& entry) {
    remote_adsSettings = entry.DefaultValue_Json;
    if (DeviceSettingsManager::instance) DeviceSettingsManager::instance->deviceSettingsJson = entry.DefaultValue_Json;
}

void TavrikAnalysisManager::OnFetchLowEndDevicesSettings(FirebaseRemoteData& entry) {
    remote_LowEndDevices = entry.DefaultValue_Json;
    log()->info("Low end devices: {}", entry.DefaultValue_Json);
}

// The match is exact and case-sensitive; an empty result tells AdAnalysis that the kind is
// unknown.
std::string TavrikAnalysisManager::adEventName(const std::string& kind) {
    static const std::pair<const char*, const char*> names[] = {{"BANNER", "ad_banner"},
                                                                {"ADAPTIVE_BANNER", "ad_adaptive_banner"},
                                                                {"NATIVE", "ad_native"},
                                                                {"STATIC", "ad_static"},
                                                                {"INTERSTITIAL", "ad_interstitial"},
                                                                {"REWARDED", "ad_rewarded"},
                                                                {"REWARDED_INTERSTITIAL", "ad_rewarded_interstitial"},
                                                                {"NO_AD", "ad_no_reward"},
                                                                {"OPEN_AD", "ad_app_open"}};
    for (const auto& [k, n] : names)
        if (kind == k) return n;
    return {};
}

void TavrikAnalysisManager::AdAnalysis(const std::string& kind) {
    const std::string eventName = adEventName(kind);
    if (eventName.empty()) {
        log()->warn("ad event for '{}': no such ad kind", kind);
        return;
    }
    AdAnalysisEvent(eventName);
}

// The channel shapes the event: for ad_banner, FIREBASE sends an event of that name without
// parameters, while ENGINE sends Ads_Analysis with the parameter 1.0 = ad_banner. NONE only logs,
// and FACEBOOK does nothing.
void TavrikAnalysisManager::AdAnalysisEvent(const std::string& eventName) {
    if (!sendAnalytics) return;
    try {
        switch (analyticsType) {
        case AnalyticsType::ENGINE:
            engine::Services::analytics().logEvent("custom", "Ads_Analysis", {{kAppVersion, eventName}});
            break;
        case AnalyticsType::FIREBASE: engine::Services::analytics().logEvent("firebase", eventName, {}); break;
        case AnalyticsType::NONE: log()->info("No analytics sent"); break;
        case AnalyticsType::FACEBOOK: break;
        }
    } catch (const std::exception& e) {
        log()->error("ad event {} not sent: {}", eventName, e.what());
    }
}

// Revenue goes out as text through numberText, and ad_format comes from the format argument, not
// from report.format. A standard exception from the sink is logged and goes no further.
void TavrikAnalysisManager::PaidAdAnalytics(const std::string& format, const AdRevenue& report) {
    if (!sendAnalytics) return;
    try {
        switch (analyticsType) {
        case AnalyticsType::FIREBASE:
            engine::Services::analytics().logEvent("firebase", "paid_ad_impressions_new",
                                                   {{"ad_platform", kAdPlatform},
                                                    {"ad_source", report.network},
                                                    {"ad_unit_name", report.adUnitId},
                                                    {"ad_format", format},
                                                    {"value", numberText(report.revenue)},
                                                    {"currency", "USD"}});
            break;
        case AnalyticsType::ENGINE:
            engine::Services::analytics().logEvent("custom", "paid_ad_impressions",
                                                   {{"valueMicros", numberText(report.revenue)},
                                                    {"currency", report.countryCode},
                                                    {"precision", report.precision},
                                                    {"network", report.network}});
            break;
        case AnalyticsType::NONE: log()->info("No analytics sent"); break;
        case AnalyticsType::FACEBOOK: break;
        }
    } catch (const std::exception& e) {
        log()->error("ad revenue event not sent: {}", e.what());
    }
}
