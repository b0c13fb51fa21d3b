/*
 * Checks how a device's figures choose the ad switches that end up in the static AdConstants. A
 * test gives a DeviceSettingsManager made-up device facts and a settings document, applies them,
 * and reads back the low-end and limit flags, the ad delay or the switches. The documents come
 * from one helper whose tiers carry different values, so a result points to its tier. AdConstants
 * outlives the manager, so tests that change it reset it before and after.
 */
#include "game/remote/DeviceSettingsManager.h"

#include "../../engine/core/LogCapture.h"
#include "game/ads/AdConstants.h"

#include <gtest/gtest.h>

namespace {
// A document with distinct switches per tier, so the result tells which tiers were applied.
DeviceSettings tiers() {
    DeviceSettings s = AdsSettings::localDefaults().deviceSettings;
    s.allDevicesSettings = {};
    // Delays of 10, 60 and 90 mark the all-devices, low-end and limit-ads tiers, and of the three
    // only limit-ads turns RewardedAd on. A result of 90 with rewarded ads on therefore means that
    // limit-ads was applied last.
    s.allDevicesSettings.AdDelay = 10;
    s.allDevicesSettings.banner = s.allDevicesSettings.interstitialAd = true;
    s.lowEndDeviceSettings = {};
    s.lowEndDeviceSettings.AdDelay = 60;
    s.lowEndDeviceSettings.adaptiveBanner = s.lowEndDeviceSettings.AdmobAppOpenAd = true;
    s.limitadsettings = {};
    s.limitadsettings.AdDelay = 90;
    s.limitadsettings.RewardedAd = true;

    AndroidDevice nine;
    nine.os = AndroidOS::Android_9_0;
    nine.deviceHardware.threshold_SystemMemory = 3000;
    // The pair is the low-end flag, then the limit-ads flag: 2048 MB is under 3000, so a 2 GB
    // phone becomes low-end, while a battery under 20 % limits ads instead.
    nine.deviceHardware.onLowMemorySettings = {true, false};
    nine.deviceHardware.threshold_BatteryLevel = 20;
    nine.deviceHardware.onLowBatterySettings = {false, true};
    AndroidDevice any;
    any.deviceHardware.threshold_SystemMemory = 1024;
    any.deviceHardware.onLowMemorySettings = {false, true};
    any.deviceHardware.threshold_GraphicsMemory = 256;
    any.deviceHardware.onlowGraphicsMemorySettings = {true, false};
    s.androidSettings = {nine, any};
    return s;
}

struct Tier {
    const char* what;
    // Holds the OS text, model, system memory in MB, graphics memory and battery as a fraction, so
    // 0.15 is set against the threshold 20 as 15 %. A figure of -1 means not reported; compared as
    // a plain number it would fall under the thresholds and set a flag.
    engine::DeviceFacts device;
    bool lowEnd, limit;
    int adDelay;
    bool adaptiveBanner, rewarded; // the two switches the all-devices tier does not always set
};

const Tier kTiers[] = {
    // Low-end switches first, then the all-devices ones over all but the adaptive banner and one app-open.
    {"android 9, 2 GB", {"Android OS 9.0 / API-28", "m", 2048, -1, 0.9f}, true, false, 10, true, false},
    {"android 9, 4 GB", {"Android OS 9.0 / API-28", "m", 4096, -1, 0.9f}, false, false, 10, true, false},
    {"battery 15 % under 20", {"Android OS 9.0 / API-28", "m", 4096, -1, 0.15f}, false, true, 10, false, false},
    {"battery 25 %", {"Android OS 9.0 / API-28", "m", 4096, -1, 0.25f}, false, false, 10, true, false},
    // Both flags set: the all-devices switches are not applied; limit-ads comes last.
    {"2 GB and battery 10 %", {"Android OS 9.0 / API-28", "m", 2048, -1, 0.10f}, true, true, 90, false, true},
    // No OS entry matches: the Any entries decide.
    {"desktop, 512 MB", {"Linux", "Linux", 512, -1, -1.0f}, false, true, 10, false, false},
    {"desktop, 8 GB", {"Linux", "Linux", 8192, -1, -1.0f}, false, false, 10, true, false},
    {"desktop, small graphics", {"Linux", "Linux", 8192, 128, -1.0f}, true, false, 10, true, false},
    // Figures the machine does not report never count as low.
    {"android 9, no battery", {"Android OS 9.0 / API-28", "m", 4096, -1, -1.0f}, false, false, 10, true, false},
};
} // namespace

TEST(DeviceSettingsManager, TierRulesPickTheAdSwitches) {
    for (const Tier& t : kTiers) {
        SCOPED_TRACE(t.what);
        AdConstants::reset();
        DeviceSettingsManager m;
        m.device = t.device;
        m.deviceSettingsJson = DeviceSettingsJson::write(tiers()).dump();
        m.ApplyDeviceSettings();
        EXPECT_EQ(AdConstants::isLowEndDevice, t.lowEnd);
        EXPECT_EQ(AdConstants::limitAds, t.limit);
        EXPECT_EQ(AdConstants::adDelay, t.adDelay);
        EXPECT_EQ(AdConstants::showAdaptiveBannerAd, t.adaptiveBanner);
        EXPECT_EQ(AdConstants::showRewardedAd, t.rewarded);
        EXPECT_EQ(m.ShowRewarded, AdConstants::showRewardedAd);
    }
    AdConstants::reset();
}

TEST(DeviceSettingsManager, ABrokenDocumentFallsBackToTheLocalTiersWithOneWarning) {
    // An extra member, a missing tier, an enum name that does not exist and text that does not
    // parse must all end alike: nothing is kept from the good parts of the document.
    nlohmann::json unknown = DeviceSettingsJson::write(tiers());
    unknown["allDevicesSettings"]["videoAds"] = true;
    nlohmann::json missing = DeviceSettingsJson::write(tiers());
    missing.erase("limitadsettings");
    nlohmann::json badOs = DeviceSettingsJson::write(tiers());
    badOs["androidSettings"][0]["os"] = "Android_99";
    for (const std::string& doc : {unknown.dump(), missing.dump(), badOs.dump(), std::string("{not json")}) {
        SCOPED_TRACE(doc);
        AdConstants::reset();
        DeviceSettingsManager m;
        m.device = {"Linux", "Linux", 8192, -1, -1.0f};
        m.deviceSettingsJson = doc;
        LogCapture log("remote");
        m.ApplyDeviceSettings();
        EXPECT_EQ(static_cast<int>(log.at("warning").size()), 1) << log.text();
        // The manager's own text is replaced too, by the written form of the local defaults, so
        // the refused document does not stay behind.
        EXPECT_EQ(m.deviceSettingsJson, DeviceSettingsJson::write(AdsSettings::localDefaults().deviceSettings).dump());
        EXPECT_EQ(AdConstants::adDelay, AdsSettings::localDefaults().deviceSettings.allDevicesSettings.AdDelay);
    }
    AdConstants::reset();
}

TEST(DeviceSettingsManager, TheDocumentRoundTripsAndTakesEnumsByNumber) {
    nlohmann::json doc = DeviceSettingsJson::write(tiers());
    doc["platform"] = 1;
    // Enums are read by number as well as by name. Here 8 gives Android_9_0, the value the entry
    // already had, so writing the result back must give the same androidSettings.
    doc["androidSettings"][0]["os"] = 8;
    std::string error;
    const auto read = DeviceSettingsJson::read(doc.dump(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->platform, DeviceType::Ios);
    EXPECT_EQ(read->androidSettings[0].os, AndroidOS::Android_9_0);
    EXPECT_EQ(read->androidSettings[0].deviceHardware.threshold_BatteryLevel, 20);
    EXPECT_EQ(DeviceSettingsJson::write(*read)["androidSettings"],
              DeviceSettingsJson::write(tiers())["androidSettings"]);
}

TEST(DeviceSettingsManager, ALowEndModelInTheListMarksTheDevice) {
    AdConstants::reset();
    DeviceSettingsManager m;
    m.device = {"Android OS 9.0", "Galaxy J2 Core", 4096, -1, -1.0f};
    // Set directly because this test applies no document. At 4096 MB the device is over both
    // memory thresholds, 3000 and 1024, so the low-end flag has to come from the model list.
    m.adsSettings.deviceSettings = tiers();
    // The match ignores case and accepts part of a name: "galaxy j2" is found in "Galaxy J2 Core".
    m.ApplyDeviceModelSettings(R"({"Devices": ["Pixel 7", "galaxy j2"]})");
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(AdConstants::limitAds);
    AdConstants::reset();
}
