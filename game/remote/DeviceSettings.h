#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// The device-tier ad settings: which ad formats may show, by operating-system version, memory,
// graphics memory and battery. The JSON document ("Device_Settings") and its in-memory form.

enum class DeviceType { Android = 0, Ios = 1 };
enum class AndroidOS {
    Any = 0,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12
};
enum class IOSOS { Any = 0, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 0; // MB
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 0; // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 0; // percent
    DeviceLowMemorySettings onLowBatterySettings;
};

struct AdsControl {
    int AdDelay = 0; // seconds
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false, banner = false, adaptiveBanner = false, native = false, staticAd = false,
         interstitialAd = false, RewardedAd = false, RewardedInterstitialAd = false, ApplovinAppOpenAd = false,
         AdmobAppOpenAd = false;
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;
};
struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings, lowEndDeviceSettings, limitadsettings, lowMemorySettings;
};

struct LowEndDevices {
    std::vector<std::string> Devices; // model names
};

// The settings the game ships with: used until a remote document arrives, and instead of one that
// cannot be read.
struct AdsSettings {
    DeviceSettings deviceSettings;
    LowEndDevices lowEndDevices;
    static AdsSettings localDefaults();
};

namespace DeviceSettingsJson {
// The document form: `os` and `platform` by name ("Android_9_0") or number; battery thresholds
// per entry, as the remote document carries them.
nlohmann::json write(const DeviceSettings& settings);
// Every field of every tier must be there, of its type, and nothing else: a document that names a
// field the game does not know is from another version and is not half-applied. On failure
// `error` says which field.
std::optional<DeviceSettings> read(const std::string& text, std::string& error);

nlohmann::json write(const LowEndDevices& list);
std::optional<LowEndDevices> readLowEnd(const std::string& text, std::string& error);
} // namespace DeviceSettingsJson
