/*
 * Checks how remote configuration values reach the game's variables and the ad network's settings.
 * Text is parsed into a set of values, readValues matches them with the fetcher's variables and
 * checks them, and typed getters return what is held. A refused value costs one warning and leaves
 * the earlier one in place, so the other keys are still read. The variables must be filled from
 * sceneVariables() before that; the ad availability rules go to ServiceConfig, which outlives the
 * fetcher.
 */
#include "game/remote/FirebaseDataFetcher.h"

#include "../../engine/core/LogCapture.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/services/ServiceConfig.h"

#include <gtest/gtest.h>

namespace {
// A row gives its value as an object or as a string holding JSON, and both forms must be held as
// equal JSON. For ModeJson the numbers 4, 3, 2, 1, 0 are taken, while 1, 1, 2, 3, 4, with 1 twice
// and no 0, are refused, as is a value with only two of the members.
struct Case {
    const char* document; // the whole remote document
    const char* variable; // the variable to look at
    const char* json; // what it then holds ("" = its default)
    int warnings;
};

// Good values are taken whole; a wrong type, an out-of-range member or text that is not JSON leaves
// the variable at its default with one warning naming the key.
const Case kCases[] = {
    {R"({"Easy_Balls": "{\"easy_balls\": 5}"})", "Easy_Balls", R"({"easy_balls": 5})", 0},
    {R"({"Easy_Balls": {"easy_balls": 5}})", "Easy_Balls", R"({"easy_balls":5})", 0},
    {R"({"Easy": {"easy_balls": 2}})", "Easy_Balls", R"({"easy_balls":2})", 0}, // part of the name matches
    {R"({"Easy_Balls": {"easy_balls": "5"}})", "Easy_Balls", "", 1},
    {R"({"Easy_Balls": {"easy_balls": -1}})", "Easy_Balls", "", 1},
    {R"({"Easy_Balls": "{easy_balls: 5"})", "Easy_Balls", "", 1},
    {R"({"Easy_Balls": 5})", "Easy_Balls", "", 1},
    {R"({"BoundayCount_Ad": {"boundayCount_Ad": 0}})", "BoundayCount_Ad", "", 1},
    {R"({"BoundayCount_Ad": {"boundayCount_Ad": 2.5}})", "BoundayCount_Ad", "", 1},
    {R"({"Loft_IsRewardedInterstitial": {"Loft_IsRewardedInterstitial": 1}})", "Loft_IsRewardedInterstitial", "", 1},
    {R"({"ModeJson": {"zeroMode": 4, "firstMode": 3, "secondMode": 2, "thirdMode": 1, "fourthMode": 0}})", "ModeJson",
     R"({"firstMode":3,"fourthMode":0,"secondMode":2,"thirdMode":1,"zeroMode":4})", 0},
    {R"({"ModeJson": {"zeroMode": 1, "firstMode": 1, "secondMode": 2, "thirdMode": 3, "fourthMode": 4}})", "ModeJson",
     "", 1},
    {R"({"ModeJson": {"zeroMode": 0, "firstMode": 1}})", "ModeJson", "", 1},
    // A bad key does not spoil its neighbours.
    {R"({"Easy_Balls": {"easy_balls": true}, "BoundayCount_Ad": {"boundayCount_Ad": 6}})", "BoundayCount_Ad",
     R"({"boundayCount_Ad":6})", 1},
    {R"({"Device_Settings": {"platform": 0}, "unknown_key": 3})", "Easy_Balls", "", 0},
};
} // namespace

TEST(FirebaseDataFetcher, TakesGoodValuesAndWarnsOnceForEachBadKey) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.document);
        FirebaseDataFetcher fetcher;
        fetcher.remoteConfigVariables = FirebaseDataFetcher::sceneVariables();
        const engine::RemoteFetch fetch = engine::LocalRemoteConfigSource::parse(c.document, "test");
        // A bad value is not a bad document: parsing must succeed for these rows, and the refusal
        // comes later, from readValues.
        ASSERT_TRUE(fetch.ok) << fetch.error;
        LogCapture log("remote");
        fetcher.readValues(fetch.values);
        const std::string held = fetcher.getJasonRemoteConfigValue(c.variable);
        if (*c.json == '\0') {
            EXPECT_EQ(held, "");
        } else {
            // Compared as parsed JSON, because an object has to be turned into text and its
            // spacing may then differ from the row's. Empty text does not parse, which is why the
            // default has its own branch.
            EXPECT_EQ(nlohmann::json::parse(held), nlohmann::json::parse(c.json));
        }
        EXPECT_EQ(static_cast<int>(log.at("warning").size()), c.warnings) << log.text();
        if (c.warnings == 1) {
            EXPECT_NE(log.text().find("remote value '"), std::string::npos) << log.text();
        }
    }
}

TEST(FirebaseDataFetcher, NumbersAreTruncatedAndUnknownNamesReadAsNothing) {
    FirebaseDataFetcher fetcher;
    fetcher.remoteConfigVariables = FirebaseDataFetcher::sceneVariables();
    // 45.9 is cut to 45, where rounding would give 46. The fetcher is kept for the second read
    // below, so that a refused value has an earlier one to fall back on.
    fetcher.readValues(nlohmann::json::parse(R"({"showAdDelay": 45.9})"));
    EXPECT_EQ(fetcher.getIntRemoteConfigValue("showAdDelay"), 45);
    EXPECT_EQ(fetcher.getIntRemoteConfigValue("nothing"), 0);
    EXPECT_FALSE(fetcher.getBoolRemoteConfigValue("nothing"));
    EXPECT_EQ(fetcher.getStringRemoteConfigValue("nothing"), "");
    LogCapture log("remote");
    fetcher.readValues(nlohmann::json::parse(R"({"showAdDelay": 99999})"));
    EXPECT_EQ(fetcher.getIntRemoteConfigValue("showAdDelay"), 45) << "an out-of-range delay keeps the last value";
    EXPECT_EQ(static_cast<int>(log.at("warning").size()), 1);
}

TEST(RemoteConfigSource, ADocumentThatIsNotAnObjectOfValuesIsRefusedWithItsName) {
    // The array and the bare number are valid JSON, yet they are refused: the top level must be an
    // object, since its member names are the keys.
    for (const char* text : {"not json at all", "[1, 2]", "42", ""}) {
        const engine::RemoteFetch fetch = engine::LocalRemoteConfigSource::parse(text, "remote_config.json");
        EXPECT_FALSE(fetch.ok) << text;
        EXPECT_NE(fetch.error.find("remote_config.json"), std::string::npos) << fetch.error;
    }
}

// Availability rules of the ad formats go to the service settings the ad network reads at each load.
TEST(FirebaseDataFetcher, AdAvailabilityRulesReachTheAdNetworkSettings) {
    // Both settings get known values first: the rewarded rule must then change to "never", while
    // the 0 must leave the static one as it is.
    engine::ServiceConfig::set("adFillRewarded", "always");
    engine::ServiceConfig::set("adFillStatic", "never");
    FirebaseDataFetcher fetcher;
    fetcher.remoteConfigVariables = FirebaseDataFetcher::sceneVariables();
    LogCapture log("remote");
    fetcher.readValues(
        nlohmann::json::parse(R"({"adFillRewarded": "never", "adFillStatic": 0, "adFillNowhere": "always"})"));
    EXPECT_EQ(engine::ServiceConfig::get("adFillRewarded"), "never");
    EXPECT_EQ(engine::ServiceConfig::get("adFillStatic"), "never") << "0 is no rule: the setting stays";
    EXPECT_EQ(engine::ServiceConfig::get("adFillNowhere"), "");
    // The two warnings come from the 0 and from adFillNowhere, which matches no setting; the
    // accepted rewarded rule adds none.
    EXPECT_EQ(static_cast<int>(log.at("warning").size()), 2);
    // The number 3 is accepted where 0 was not, and is stored as text.
    fetcher.readValues(nlohmann::json::parse(R"({"adFillStatic": 3})"));
    EXPECT_EQ(engine::ServiceConfig::get("adFillStatic"), "3");
    engine::ServiceConfig::set("adFillRewarded", "always"); // the shipped rules, for the tests after
    engine::ServiceConfig::set("adFillStatic", "never");
}
