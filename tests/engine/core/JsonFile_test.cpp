/*
 * Checks that JSON reading and asset loading fail with messages that lead to the fault, and that
 * valid input comes through unchanged. Most cases go through `complaint`, which parses a text
 * under a fixed file name, runs a reader on its root and returns the resulting message for
 * comparison. The asset test reads one shipped file, one scratch file and one path that does not
 * exist.
 */
#include "../../support/ScratchPath.h"
#include "engine/core/AssetFile.h"
#include "engine/core/JsonFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using engine::JsonError;
using engine::JsonFile;
using engine::JsonNode;
using ::testing::HasSubstr;

namespace {

// Catches errors from the parse as well as from `read`, so syntax and field complaints are tested
// alike. Only JsonError is caught; another exception type escapes and fails the test.
std::string complaint(const std::string& text, const std::function<void(const JsonNode&)>& read) {
    try {
        const JsonFile doc = JsonFile::parse(text, "data/deliveries.json");
        read(doc.root());
    } catch (const JsonError& e) {
        return e.what();
    }
    // Matches none of the expected texts, so a reader that wrongly accepts its input fails the
    // comparison.
    return "(no complaint)";
}

} // namespace

// A complaint names the file and the field, or the line and column of a syntax error.
TEST(JsonFile, ComplaintsNameFileAndPlace) {
    struct Case {
        const char* text;
        std::function<void(const JsonNode&)> read;
        const char* expected;
    };
    // One reader meets several faults: index 3 needs an array of at least 4, then the field must
    // exist, be a number and lie in [0, 60].
    const auto speed = [](const JsonNode& r) { r["deliveries"][3]["speed"].number(0.0f, 60.0f); };
    const Case cases[] = {
        {"{\n  \"deliveries\": [1,\n   }", speed, "data/deliveries.json:3:4: "},
        {R"({"deliveries": [{}, {}, {}, {"speed": 61}]})", speed,
         "data/deliveries.json: deliveries[3].speed: expected a number in [0, 60], found 61"},
        {R"({"deliveries": [{}, {}, {}, {"speed": "fast"}]})", speed,
         "data/deliveries.json: deliveries[3].speed: expected a number in [0, 60]"},
        {R"({"deliveries": [{}, {}, {}, {}]})", speed, "data/deliveries.json: deliveries[3].speed: missing"},
        {R"({"deliveries": [{}]})", speed, "data/deliveries.json: deliveries: expected an array of at least 4"},
        {R"({"deliveries": [], "speeds": 1})",
         [](const JsonNode& r) {
             // The near miss "speeds" is reported because only "speed" is on the list.
             r.allowOnly({"deliveries", "speed"});
         },
         "data/deliveries.json: speeds: unknown field"},
        {R"({"overs": 2.5})", [](const JsonNode& r) { r.integer("overs", 1, 1, 50); },
         "data/deliveries.json: overs: expected an integer"},
        {R"({"name": ""})", [](const JsonNode& r) { r["name"].nonEmptyString(); },
         "data/deliveries.json: name: must not be empty"},
    };
    for (const Case& c : cases) {
        const std::string got = complaint(c.text, c.read);
        // `rfind` with position 0 can match only at the very start, so the message must begin with
        // the expected text while the rest, such as the parser's own wording, may vary.
        EXPECT_EQ(got.rfind(c.expected, 0), 0u) << got;
    }
}

// An absent optional field takes its fallback; a present one is checked like a required one.
TEST(JsonFile, OptionalFieldsFallBackOnlyWhenAbsent) {
    const JsonFile doc = JsonFile::parse(R"({"speed": 12.5, "loop": true})", "x.json");
    const JsonNode root = doc.root();
    EXPECT_EQ(root.number("speed", 1.0f, 0.0f, 60.0f), 12.5f);
    EXPECT_EQ(root.number("spin", 1.0f, 0.0f, 60.0f), 1.0f);
    EXPECT_EQ(root.integer("overs", 20, 1, 50), 20);
    EXPECT_TRUE(root.boolean("loop", false));
    // A present but invalid value is an error; the fallback of 1 does not cover for it.
    EXPECT_THAT(complaint(R"({"speed": -1})", [](const JsonNode& r) { r.number("speed", 1.0f, 0.0f, 60.0f); }),
                HasSubstr("speed: expected a number in [0, 60]"));
}

// Shipped files are read through the asset folder; a missing one names its path and why.
TEST(AssetFile, ReadsUnderTheAssetFolderAndNamesAMissingFile) {
    const std::string services = engine::AssetFile::read(engine::AssetFile::path("config/services.json"));
    EXPECT_THAT(services, HasSubstr("{"));
    const auto tmp = scratchPath("cricket_assetfile_test.bin");
    {
        std::ofstream out(tmp, std::ios::binary);
        // The explicit length of 5 keeps the text from ending at its embedded NUL.
        out << std::string("a\0b\nc", 5);
    }
    EXPECT_EQ(engine::AssetFile::read(tmp), std::string("a\0b\nc", 5)); // bytes as written, NULs included
    std::filesystem::remove(tmp);

    try {
        engine::AssetFile::read(engine::AssetFile::path("data/nowhere.json"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const engine::AssetFileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("data/nowhere.json: cannot be read: "));
    }
    // The reader does nothing, so this complaint comes from the parse itself: an empty text is a
    // syntax error at the first position.
    EXPECT_THAT(complaint("", [](const JsonNode&) {}), HasSubstr("data/deliveries.json:1:1: "));
}
