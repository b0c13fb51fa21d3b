#include "game/remote/DeviceSettings.h"

#include <initializer_list>
#include <stdexcept>

using nlohmann::json;

namespace {
constexpr const char* kAndroidNames[] = {"Any",         "Android_5_0", "Android_5_1", "Android_6_0",
                                         "Android_7_0", "Android_7_1", "Android_8_0", "Android_8_1",
                                         "Android_9_0", "Android_10",  "Android_11",  "Android_12"};
constexpr const char* kIosNames[] = {"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};
constexpr const char* kPlatformNames[] = {"Android", "Ios"};

struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The object at `path`, with exactly the fields `names`.
const json& object(const json& j, const std::string& path, std::initializer_list<const char*> names) {
    if (!j.is_object()) throw Bad(path + ": expected an object");
    for (const char* n : names)
        if (!j.contains(n)) throw Bad(path + "." + n + ": missing");
    for (const auto& [key, _] : j.items()) {
        bool known = false;
        for (const char* n : names) known = known || key == n;
        if (!known) throw Bad(path + "." + key + ": unknown field");
    }
    return j;
}

int integer(const json& j, const std::string& path) {
    if (!j.is_number_integer()) throw Bad(path + ": expected an integer");
    const auto v = j.get<long long>();
    if (v < 0 || v > 1'000'000) throw Bad(path + ": " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
}

bool boolean(const json& j, const std::string& path) {
    if (!j.is_boolean()) throw Bad(path + ": expected true or false");
    return j.get<bool>();
}

template <class E, size_t N>
E enumeration(const json& j, const char* const (&names)[N], const std::string& path) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v >= 0 && v < static_cast<long long>(N)) return static_cast<E>(v);
    } else if (j.is_string()) {
        for (size_t i = 0; i < N; ++i)
            if (j.get<std::string>() == names[i]) return static_cast<E>(i);
    }
    throw Bad(path + ": " + j.dump() + " names no known value");
}

DeviceLowMemorySettings lowMemory(const json& j, const std::string& path) {
    object(j, path, {"lowEndDevice", "limitAds"});
    return {boolean(j["lowEndDevice"], path + ".lowEndDevice"), boolean(j["limitAds"], path + ".limitAds")};
}

DeviceHardwareSettings hardware(const json& j, const std::string& path) {
    object(j, path,
           {"threshold_SystemMemory", "onLowMemorySettings", "threshold_GraphicsMemory", "onlowGraphicsMemorySettings",
            "threshold_BatteryLevel", "onLowBatterySettings"});
    DeviceHardwareSettings h;
    h.threshold_SystemMemory = integer(j["threshold_SystemMemory"], path + ".threshold_SystemMemory");
    h.onLowMemorySettings = lowMemory(j["onLowMemorySettings"], path + ".onLowMemorySettings");
    h.threshold_GraphicsMemory = integer(j["threshold_GraphicsMemory"], path + ".threshold_GraphicsMemory");
    h.onlowGraphicsMemorySettings = lowMemory(j["onlowGraphicsMemorySettings"], path + ".onlowGraphicsMemorySettings");
    h.threshold_BatteryLevel = integer(j["threshold_BatteryLevel"], path + ".threshold_BatteryLevel");
    h.onLowBatterySettings = lowMemory(j["onLowBatterySettings"], path + ".onLowBatterySettings");
    return h;
}

AdsControl adsControl(const json& j, const std::string& path) {
    object(j, path,
           {"AdDelay", "firstAppOpenAdSession", "showAppOpenAfterEveryAd", "banner", "adaptiveBanner", "native",
            "staticAd", "interstitialAd", "RewardedAd", "RewardedInterstitialAd", "ApplovinAppOpenAd",
            "AdmobAppOpenAd"});
    AdsControl a;
    a.AdDelay = integer(j["AdDelay"], path + ".AdDelay");
    a.firstAppOpenAdSession = integer(j["firstAppOpenAdSession"], path + ".firstAppOpenAdSession");
    auto flag = [&](const char* n) { return boolean(j[n], path + "." + n); };
    a.showAppOpenAfterEveryAd = flag("showAppOpenAfterEveryAd");
    a.banner = flag("banner");
    a.adaptiveBanner = flag("adaptiveBanner");
    a.native = flag("native");
    a.staticAd = flag("staticAd");
    a.interstitialAd = flag("interstitialAd");
    a.RewardedAd = flag("RewardedAd");
    a.RewardedInterstitialAd = flag("RewardedInterstitialAd");
    a.ApplovinAppOpenAd = flag("ApplovinAppOpenAd");
    a.AdmobAppOpenAd = flag("AdmobAppOpenAd");
    return a;
}

// One DeviceJson entry: its own battery threshold replaces the hardware's.
template <class Device, class OS, size_t N>
std::vector<Device> devices(const json& j, const char* const (&names)[N], const std::string& path) {
    if (!j.is_array()) throw Bad(path + ": expected an array");
    std::vector<Device> out;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        object(j[i], at, {"os", "deviceHardware", "threshold_BatteryLevel"});
        Device d;
        d.os = enumeration<OS>(j[i]["os"], names, at + ".os");
        d.deviceHardware = hardware(j[i]["deviceHardware"], at + ".deviceHardware");
        d.deviceHardware.threshold_BatteryLevel =
            integer(j[i]["threshold_BatteryLevel"], at + ".threshold_BatteryLevel");
        out.push_back(d);
    }
    return out;
}

json toJson(const DeviceLowMemorySettings& s) { return {{"lowEndDevice", s.lowEndDevice}, {"limitAds", s.limitAds}}; }

json toJson(const DeviceHardwareSettings& h) {
    return {{"threshold_SystemMemory", h.threshold_SystemMemory},
            {"onLowMemorySettings", toJson(h.onLowMemorySettings)},
            {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
            {"onlowGraphicsMemorySettings", toJson(h.onlowGraphicsMemorySettings)},
            {"threshold_BatteryLevel", h.threshold_BatteryLevel},
            {"onLowBatterySettings", toJson(h.onLowBatterySettings)}};
}

json toJson(const AdsControl& a) {
    return {{"AdDelay", a.AdDelay},
            {"firstAppOpenAdSession", a.firstAppOpenAdSession},
            {"showAppOpenAfterEveryAd", a.showAppOpenAfterEveryAd},
            {"banner", a.banner},
            {"adaptiveBanner", a.adaptiveBanner},
            {"native", a.native},
            {"staticAd", a.staticAd},
            {"interstitialAd", a.interstitialAd},
            {"RewardedAd", a.RewardedAd},
            {"RewardedInterstitialAd", a.RewardedInterstitialAd},
            {"ApplovinAppOpenAd", a.ApplovinAppOpenAd},
            {"AdmobAppOpenAd", a.AdmobAppOpenAd}};
}

template <class Device, size_t N>
json writeDevices(const std::vector<Device>& list, const char* const (&names)[N]) {
    json out = json::array();
    for (const Device& d : list)
        out.push_back({{"os", names[static_cast<size_t>(d.os)]},
                       {"deviceHardware", toJson(d.deviceHardware)},
                       {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    return out;
}

AdsControl control(int delay, bool banner, bool fullScreen, bool rewarded) {
    AdsControl a;
    a.AdDelay = delay;
    a.firstAppOpenAdSession = 2;
    a.showAppOpenAfterEveryAd = false;
    a.banner = a.adaptiveBanner = a.native = banner;
    a.staticAd = a.interstitialAd = fullScreen;
    a.RewardedAd = a.RewardedInterstitialAd = rewarded;
    a.ApplovinAppOpenAd = a.AdmobAppOpenAd = fullScreen;
    return a;
}
} // namespace

AdsSettings AdsSettings::localDefaults() {
    AdsSettings s;
    DeviceSettings& d = s.deviceSettings;
    // Every device: all formats, 30 s between full-screen ads. A phone with 2 GB or less counts as
    // low-end (banners and videos, 60 s apart); a battery at 15 % or less limits ads to what the
    // player asks for.
    d.allDevicesSettings = control(30, true, true, true);
    d.lowEndDeviceSettings = control(60, true, false, true);
    d.limitadsettings = control(90, false, false, true);
    d.lowMemorySettings = control(60, true, false, true);
    AndroidDevice any;
    any.deviceHardware.threshold_SystemMemory = 2048;
    any.deviceHardware.onLowMemorySettings = {true, false};
    any.deviceHardware.threshold_GraphicsMemory = 0;
    any.deviceHardware.threshold_BatteryLevel = 15;
    any.deviceHardware.onLowBatterySettings = {false, true};
    d.androidSettings = {any};
    IOSDevice anyIos;
    anyIos.deviceHardware = any.deviceHardware;
    d.iosSettings = {anyIos};
    return s;
}

namespace DeviceSettingsJson {

json write(const DeviceSettings& s) {
    return {{"platform", kPlatformNames[static_cast<size_t>(s.platform)]},
            {"androidSettings", writeDevices(s.androidSettings, kAndroidNames)},
            {"iosSettings", writeDevices(s.iosSettings, kIosNames)},
            {"allDevicesSettings", toJson(s.allDevicesSettings)},
            {"lowEndDeviceSettings", toJson(s.lowEndDeviceSettings)},
            {"limitadsettings", toJson(s.limitadsettings)},
            {"lowMemorySettings", toJson(s.lowMemorySettings)}};
}

std::optional<DeviceSettings> read(const std::string& text, std::string& error) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "Device_Settings: not a JSON document";
        return std::nullopt;
    }
    try {
        const std::string p = "Device_Settings";
        object(j, p,
               {"platform", "androidSettings", "iosSettings", "allDevicesSettings", "lowEndDeviceSettings",
                "limitadsettings", "lowMemorySettings"});
        DeviceSettings s;
        s.platform = enumeration<DeviceType>(j["platform"], kPlatformNames, p + ".platform");
        s.androidSettings =
            devices<AndroidDevice, AndroidOS>(j["androidSettings"], kAndroidNames, p + ".androidSettings");
        s.iosSettings = devices<IOSDevice, IOSOS>(j["iosSettings"], kIosNames, p + ".iosSettings");
        s.allDevicesSettings = adsControl(j["allDevicesSettings"], p + ".allDevicesSettings");
        s.lowEndDeviceSettings = adsControl(j["lowEndDeviceSettings"], p + ".lowEndDeviceSettings");
        s.limitadsettings = adsControl(j["limitadsettings"], p + ".limitadsettings");
        s.lowMemorySettings = adsControl(j["lowMemorySettings"], p + ".lowMemorySettings");
        return s;
    } catch (const Bad& e) {
        error = e.what();
        return std::nullopt;
    }
}

json write(const LowEndDevices& list) { return {{"Devices", list.Devices}}; }

std::optional<LowEndDevices> readLowEnd(const std::string& text, std::string& error) {
    const json j = json::parse(text, nullptr, false);
    try {
        if (j.is_discarded()) throw Bad("LowEndDevices: not a JSON document");
        object(j, "LowEndDevices", {"Devices"});
        if (!j["Devices"].is_array()) throw Bad("LowEndDevices.Devices: expected an array");
        LowEndDevices out;
        for (const json& d : j["Devices"]) {
            if (!d.is_string()) throw Bad("LowEndDevices.Devices: expected model names");
            out.Devices.push_back(d.get<std::string>());
        }
        return out;
    } catch (const Bad& e) {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace DeviceSettingsJson
