/*
 * Sets the global ad switches in AdConstants by comparing the running device with the tiers of a
 * settings document. ApplyDeviceSettings parses the document into the live copy; CheckDevice then
 * finds the entry for the operating system, tests its hardware thresholds and lays the all-devices
 * tier over the result unless the device is both low-end and ad-limited. The low-memory and
 * model-list methods write further tiers from the same live copy, so ApplyDeviceSettings has to
 * fill it first. Tiers overwrite one another in the switches, so the order of calls decides the
 * outcome.
 */
#include "game/remote/DeviceSettingsManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdConstants.h"

#include <algorithm>
#include <cctype>

namespace {
auto& log() {
    static auto logger = engine::Log::get("remote");
    return logger;
}

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// With `all` true the adaptive-banner and AdMob app-open switches stay as an earlier tier or their
// defaults left them; the specific tiers pass false and write both.
void apply(const AdsControl& a, bool all) {
    AdConstants::showBannerAd = a.banner;
    if (!all) AdConstants::showAdaptiveBannerAd = a.adaptiveBanner;
    AdConstants::showNativeBannerAd = a.native;
    AdConstants::showStaticAd = a.staticAd;
    AdConstants::showInterstitialAd = a.interstitialAd;
    AdConstants::showRewardedAd = a.RewardedAd;
    AdConstants::showRewardedInterstitialAd = a.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen = a.ApplovinAppOpenAd;
    if (!all) AdConstants::showAdmobAppOpen = a.AdmobAppOpenAd;
    AdConstants::adDelay = a.AdDelay;
    AdConstants::showAppOpenAfterAd = a.showAppOpenAfterEveryAd;
    AdConstants::firstAppOpenSession = a.firstAppOpenAdSession;
}
} // namespace

void DeviceSettingsManager::Awake() {
    if (!instance) instance = this;
}

void DeviceSettingsManager::OnDestroy() {
    // Clears the pointer only for the object that holds it, so destroying a duplicate leaves the
    // first one registered.
    if (instance == this) instance = nullptr;
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    adsSettings = adsSettingsPrefab;
    const std::string local = DeviceSettingsJson::write(adsSettingsPrefab.deviceSettings).dump();
    if (deviceSettingsJson.empty()) deviceSettingsJson = local;
    std::string error;
    std::optional<DeviceSettings> read = DeviceSettingsJson::read(deviceSettingsJson, error);
    if (!read) {
        log()->warn("device settings: {}; using the local default tiers", error);
        // The text is replaced too, so it matches the tiers in force and a later call does not
        // parse the refused document again.
        deviceSettingsJson = local;
        read = adsSettingsPrefab.deviceSettings;
    }
    adsSettings.deviceSettings = *read;
    CheckDevice();
}

void DeviceSettingsManager::CheckDevice() {
    DeviceSettings& s = adsSettings.deviceSettings;
    s.platform = DeviceType::Android;
    bool matched = false;
    // The loop does not stop at a hit: each matching entry is tested, and the last one stays as
    // the current device.
    for (const AndroidDevice& d : s.androidSettings) {
        const std::string name = GetAndroidOSName(d.os);
        // A substring match, so "Android OS 5.1" also accepts a system string with "Android OS
        // 5.1.1". Any has an empty name, which find would locate in every string, hence the skip.
        if (name.empty() || device.operatingSystem.find(name) == std::string::npos) continue;
        matched = true;
        currentAndroidDevice = d;
        log()->info("========== {} Detected =============", name);
        testHardware(name, d.deviceHardware);
    }
    if (!matched)
        for (const AndroidDevice& d : s.androidSettings)
            if (d.os == AndroidOS::Any) {
                currentAndroidDevice = d;
                testHardware("Any", d.deviceHardware);
            }
    // A device with both flags keeps its restricted tier whole. With one flag or none, this
    // overwrites the switches except adaptive banner and AdMob app-open.
    if (!(AdConstants::isLowEndDevice && AdConstants::limitAds)) ApplyAllAdsSettings();
    mirrorFlags();
}

// The three tests are independent, and a figure equal to its threshold counts as low. Each hit
// writes tiers through SetAdsControl, so a later hit can overwrite an earlier one.
void DeviceSettingsManager::testHardware(const std::string& osName, const DeviceHardwareSettings& h) {
    if (device.systemMemoryMB <= h.threshold_SystemMemory) {
        log()->info("{} Has low Ram than threshold =============", osName);
        SetAdsControl(h.onLowMemorySettings);
    }
    // A figure the machine does not report cannot be low.
    if (device.graphicsMemoryMB >= 0 && device.graphicsMemoryMB <= h.threshold_GraphicsMemory) {
        log()->info("{} Has low Graphics than threshold =============", osName);
        SetAdsControl(h.onlowGraphicsMemorySettings);
    }
    // The level is a fraction and the threshold a percentage: 15 becomes 0.15, so a level of 0.15
    // is low and 0.16 is not. A negative level skips the test.
    if (device.batteryLevel >= 0.0f && device.batteryLevel <= static_cast<float>(h.threshold_BatteryLevel) / 100.0f) {
        log()->info("{} Has low Battery than threshold =============", osName);
        SetAdsControl(h.onLowBatterySettings);
    }
}

// Flags are raised here but not cleared, and the tier is chosen by the global flags, not by the
// argument. A call with both fields false therefore re-applies the tier of a flag raised earlier.
// With both raised, the limit-ads tier is written last and wins.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& settings) {
    if (settings.lowEndDevice) AdConstants::isLowEndDevice = true;
    if (settings.limitAds) AdConstants::limitAds = true;
    if (AdConstants::isLowEndDevice) {
        log()->info("========== Applying Low End Settings =============");
        apply(adsSettings.deviceSettings.lowEndDeviceSettings, false);
    }
    if (AdConstants::limitAds) {
        log()->info("========== Applying limit Ads Settings =============");
        apply(adsSettings.deviceSettings.limitadsettings, false);
    }
}

void DeviceSettingsManager::ApplyAllAdsSettings() { apply(adsSettings.deviceSettings.allDevicesSettings, true); }

void DeviceSettingsManager::ApplyLowMemorySettings() {
    log()->info("========== Applying Low Memory Ads Settings =============");
    LowMemoryAdsSettings = true;
    apply(adsSettings.deviceSettings.lowMemorySettings, false);
}

void DeviceSettingsManager::ApplyDeviceModelSettings(const std::string& json) {
    std::string error;
    std::optional<LowEndDevices> list = DeviceSettingsJson::readLowEnd(json, error);
    if (!list) {
        log()->warn("low-end devices: {}; no model counts as low-end", error);
        return;
    }
    lowendDevices = *list;
    log()->info("========== Current Device: {} =============", device.model);
    const std::string model =
        lower(adsSettings.deviceSettings.platform == DeviceType::Ios ? device.operatingSystem : device.model);
    for (const std::string& name : lowendDevices.Devices)
        if (!name.empty() && model.find(lower(name)) != std::string::npos) {
            log()->info("========== {} Falls in low End Devices =============", device.model);
            // Raises the low-end flag alone. One hit is enough, since a second would write the
            // same values.
            SetAdsControl({true, false});
            return;
        }
}

std::string DeviceSettingsManager::GetAndroidOSName(AndroidOS os) {
    switch (os) {
    case AndroidOS::Android_5_0: return "Android OS 5.0";
    case AndroidOS::Android_5_1: return "Android OS 5.1";
    case AndroidOS::Android_6_0: return "Android OS 6.0";
    case AndroidOS::Android_7_0: return "Android OS 7.0";
    case AndroidOS::Android_7_1: return "Android OS 7.1";
    case AndroidOS::Android_8_0: return "Android OS 8.0";
    case AndroidOS::Android_8_1: return "Android OS 8.1";
    case AndroidOS::Android_9_0: return "Android OS 9.0";
    case AndroidOS::Android_10: return "Android OS 10";
    case AndroidOS::Android_11: return "Android OS 11";
    case AndroidOS::Android_12: return "Android OS 12";
    case AndroidOS::Any: break;
    }
    return {};
}

std::string DeviceSettingsManager::GetIOSOSName(IOSOS os) {
    if (os == IOSOS::Any) return {};
    // Relies on consecutive enumerators: IOS_11 has the value 1 and gives "IOS 11", IOS_16 gives
    // 10 + 6.
    return "IOS " + std::to_string(10 + static_cast<int>(os));
}

void DeviceSettingsManager::SaveJson(const DeviceSettings& settings) const {
    log()->info("device settings document: {}", DeviceSettingsJson::write(settings).dump());
}

void DeviceSettingsManager::mirrorFlags() {
    showProperity = true;
    lowEndDeviceSettings = AdConstants::isLowEndDevice;
    LimitAdsDeviceSettings = AdConstants::limitAds;
    ShowBanner = AdConstants::showBannerAd;
    ShowNativeBanner = AdConstants::showNativeBannerAd;
    ShowStatic = AdConstants::showStaticAd;
    ShowInterstitial = AdConstants::showInterstitialAd;
    ShowRewarded = AdConstants::showRewardedAd;
    ShowRewardedInterstitial = AdConstants::showRewardedInterstitialAd;
    showAppOpenAd = AdConstants::showApplovinAppOpen;
}
