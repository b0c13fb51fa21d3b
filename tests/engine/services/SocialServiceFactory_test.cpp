/*
 * Sets the two board settings, asks the factory for a service and checks by dynamic_cast which
 * kind it made. A bad setting must give the embedded boards and exactly one logged error, naming
 * the setting, its value and the settings file.
 */
#include "engine/services/SocialServiceFactory.h"

#include "../core/LogCapture.h"
#include "engine/services/RedisSocialService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/SqliteSocialService.h"

#include <gtest/gtest.h>

#include <string>

namespace {
enum class Kind { Embedded, Redis };
} // namespace

TEST(SocialServiceFactory, TheSettingsChooseTheBoardsAndABadSettingFallsBackNamingIt) {
    struct Case {
        const char* boards;
        const char* port;
        Kind kind;
        const char* error; // part of the logged error, or "" for none
    } cases[] = {
        {"embedded", "6379", Kind::Embedded, ""},
        {"redis", "6379", Kind::Redis, ""},
        {"redis", "63a9", Kind::Embedded, "'redisPort' is '63a9'"},
        {"redis", "70000", Kind::Embedded, "'redisPort' is '70000'"},
        {"cloud", "6379", Kind::Embedded, "'socialBoards' is 'cloud'"},
    };
    // "63a9" is not a whole number and 70000 lies above 65535, the highest port, so both fall back
    // although Redis was asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boards) + " " + c.port);
        engine::ServiceConfig::set("socialBoards", c.boards);
        engine::ServiceConfig::set("redisPort", c.port);
        // A new capture for each case keeps the errors of earlier ones out of the count.
        LogCapture log("social");
        auto service = engine::makeSocialService({});
        if (c.kind == Kind::Redis)
            EXPECT_NE(dynamic_cast<engine::RedisSocialService*>(service.get()), nullptr);
        else
            EXPECT_NE(dynamic_cast<engine::SqliteSocialService*>(service.get()), nullptr);
        const auto errors = log.at("error");
        if (*c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("services.json"), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    // The settings are shared by the whole process, so they are put back for the tests that
    // follow.
    engine::ServiceConfig::set("socialBoards", "embedded");
    engine::ServiceConfig::set("redisPort", "6379");
}
