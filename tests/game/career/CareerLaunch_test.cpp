// "--match level:N" and "--match challenge:N": which requests are read, and which levels the
// store keeps locked, refused before anything is written.
#include "../support/MenuSceneFixture.h"
#include "game/career/levels/CareerLaunch.h"
#include "game/core/GameData.h"

#include <stdexcept>

namespace {
class CareerLaunchTest : public MenuSceneTest {};
} // namespace

// A mode without a level or challenge prefix gives back an empty result, which leaves "quick" to
// be handled elsewhere. Once the prefix matches, a bad number throws instead, so a mistyped level
// cannot pass for some other mode.
TEST_F(CareerLaunchTest, ReadsLevelAndChallengeNumbers) {
    EXPECT_FALSE(CareerLaunch::parse("quick"));
    const auto level = CareerLaunch::parse("level:12");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->kind, CareerLaunch::Kind::level);
    EXPECT_EQ(level->n, 12);
    EXPECT_EQ(CareerLaunch::parse("challenge:3")->kind, CareerLaunch::Kind::challenge);
    for (const char* bad : {"level:", "level:0", "level:-2", "level:2x", "challenge:three"})
        EXPECT_THROW(CareerLaunch::parse(bad), std::invalid_argument) << bad;
}

TEST_F(CareerLaunchTest, RefusesLevelsTheTablesLackOrTheStoreKeepsLocked) {
    const GameData data = GameData::load(engine::Application::assetPath / "data");
    struct Case {
        const char* mode;
        std::vector<std::pair<std::string, int>> prefs;
        bool playable;
    };
    // Levels open by count: a stored "LevelMapPref" of 5 opens level 5 but not 6, and with nothing
    // stored only level 1 is open. A challenge opens by its own "LEVELn" flag or by being the
    // current "CLEVEL". The rows for 50 and 30 store progress that reaches the number asked for,
    // so there only the end of the table can cause the refusal.
    const Case cases[] = {
        {"level:1", {}, true},
        {"level:2", {}, false},
        {"level:5", {{"LevelMapPref", 5}}, true},
        {"level:6", {{"LevelMapPref", 5}}, false},
        {"level:50", {{"LevelMapPref", 60}}, false}, // the map has 49 levels
        {"challenge:1", {}, true},
        {"challenge:2", {}, false},
        {"challenge:4", {{"LEVEL4", 1}}, true},
        {"challenge:5", {{"CLEVEL", 5}}, true},
        {"challenge:30", {{"CLEVEL", 30}}, false}, // the list runs to 29
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        reset();
        for (const auto& [k, v] : c.prefs) engine::PlayerPrefs::SetInt(k, v);
        // Counted after the case's own preferences are stored, so a difference at the end can only
        // come from parse or the check.
        const size_t keys = engine::PlayerPrefs::entries().size();
        if (c.playable) {
            EXPECT_NO_THROW(CareerLaunch::parse(c.mode)->refuseUnplayable(data));
        } else {
            try {
                CareerLaunch::parse(c.mode)->refuseUnplayable(data);
                // Reached only when nothing was thrown. The failure is not fatal, so the key count
                // below is still compared for this case.
                ADD_FAILURE() << "not refused";
            } catch (const std::invalid_argument& e) {
                const std::string why = e.what();
                // Either wording will do, because the refused cases mix locked numbers with
                // numbers beyond the tables.
                EXPECT_TRUE(why.find("locked") != std::string::npos || why.find("there is no") != std::string::npos)
                    << why;
            }
        }
        EXPECT_EQ(engine::PlayerPrefs::entries().size(), keys) << "the check writes nothing";
    }
}
