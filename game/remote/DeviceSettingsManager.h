#pragma once
#include "engine/core/Behaviour.h"
#include "engine/services/DeviceFacts.h"
#include "game/remote/DeviceSettings.h"

#include <string>

// Turns the device-tier document (remote, else the local default) and the machine's facts into the
// ad switches: which formats may show and how long to wait between full-screen ads.
class DeviceSettingsManager : public engine::Behaviour {
public:
    static inline DeviceSettingsManager* instance = nullptr;

    AdsSettings adsSettingsPrefab = AdsSettings::localDefaults();
    AdsSettings adsSettings; // the live copy
    std::string deviceSettingsJson; // the document to apply; empty until the remote one arrives
    AndroidDevice currentAndroidDevice;
    IOSDevice currentIosDevice;
    LowEndDevices lowendDevices;
    engine::DeviceFacts device = engine::DeviceFacts::readMachine();

    // Display flags mirroring the result.
    bool showProperity = false, lowEndDeviceSettings = false, LimitAdsDeviceSettings = false,
         LowMemoryAdsSettings = false, ShowBanner = false, ShowNativeBanner = false, ShowStatic = false,
         ShowInterstitial = false, ShowRewarded = false, ShowRewardedInterstitial = false, showAppOpenAd = false;

    void Awake() override;
    void OnDestroy() override;

    // Run once by the ad placement's start, before the ad service starts.
    void ApplyDeviceSettings();
    void CheckDevice();
    void SetAdsControl(const DeviceLowMemorySettings& settings);
    void ApplyAllAdsSettings();
    void ApplyLowMemorySettings();
    void ApplyDeviceModelSettings(const std::string& json);
    static std::string GetAndroidOSName(AndroidOS os);
    static std::string GetIOSOSName(IOSOS os);
    void SaveJson(const DeviceSettings& settings) const;

private:
    void testHardware(const std::string& osName, const DeviceHardwareSettings& hardware);
    void mirrorFlags();
};
