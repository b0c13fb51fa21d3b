#include "../../support/ScratchPath.h"
#include "game/rules/RealisticNumbers.h"

#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path writeRules(const std::string& text) {
    const auto file = scratchPath("cricket_realistic_rules_test.json");
    std::ofstream(file) << text;
    return file;
}

} // namespace

// A file tunes what it names and keeps the defaults for the rest.
TEST(RealisticNumbers, AFileTunesOnlyWhatItNames) {
    const auto n = RealisticNumbers::read(writeRules(R"({"wideChance": 0.05, "exitSpeedBad": {"mean": 12}})"));
    const RealisticNumbers defaults;
    EXPECT_FLOAT_EQ(n.wideChance, 0.05f);
    EXPECT_FLOAT_EQ(n.exitSpeed[2].mean, 12.0f);
    EXPECT_FLOAT_EQ(n.exitSpeed[2].spread, defaults.exitSpeed[2].spread);
    EXPECT_FLOAT_EQ(n.throwSpeed, defaults.throwSpeed);
}

// A value out of its range or an unknown key is an error that names the file and the field.
TEST(RealisticNumbers, BadFieldsAreNamedInTheError) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"dropEasy": 1.5})", "dropEasy"},
        {R"({"dropEasy": 0.3, "dropHard": 0.2})", "dropHard"},
        {R"({"wideChanse": 0.1})", "wideChanse"},
        {R"({"exitSpeedBest": {"mean": 30, "spread": 40}})", "spread"},
        {R"({"firstInnings": {"runsPerOver": [8, 7], "spread": 2}})", "runsPerOver"}, // one a difficulty
        {R"({"noBallChance": -0.1})", "noBallChance"},
    };
    for (const Case& c : cases) {
        try {
            RealisticNumbers::read(writeRules(c.text));
            ADD_FAILURE() << c.text << " was read";
        } catch (const engine::JsonError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("cricket_realistic_rules_test.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

// The shipped file reads cleanly.
TEST(RealisticNumbers, TheShippedFileReads) { EXPECT_NO_THROW(RealisticNumbers::read(RealisticNumbers::file)); }
