/*
 * Holds the swipe help shown to the player against the stroke the game picks for that swipe. The
 * tests read a layout's JSON, collect its texts by walking the node tree, turn the direction words
 * into a swipe and ask SwipeManager which stroke results. One test pairs the rows of a help card
 * by object name, the other finds phrases inside the HUD's sentences. A count at the end of both
 * keeps them from passing when nothing was found.
 */
#include "game/match/StrokeTypes.h"
#include "game/match/SwipeManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>

using S = PlayerAnimState;
namespace fs = std::filesystem;

namespace {
nlohmann::json layout(const char* file) {
    std::ifstream in(fs::path(ENGINE_ASSET_DIR) / "ui" / file);
    return nlohmann::json::parse(in);
}

// Every text of a layout, by object name.
void texts(const nlohmann::json& node, const std::function<void(const std::string&, const std::string&)>& see) {
    // The outer text is a component object and the inner one its string, so a node lacking either
    // is passed over while its children are still visited.
    if (node.contains("text") && node["text"].is_object() && node["text"].contains("text"))
        see(node.value("name", ""), node["text"]["text"].get<std::string>());
    if (node.contains("children"))
        for (const auto& c : node["children"]) texts(c, see);
}

// The stroke a 400 px swipe that way plays.
S strokeOf(float x, float y) { return SwipeManager::strokeFor({900, 500, 0}, {900 + 400 * x, 500 + 400 * y, 0}); }

const std::map<std::string, S> strokeNames = {
    {"pull", S::pull},   {"cover drive", S::cover}, {"reverse", S::reverse}, {"flick", S::flick},
    {"sweep", S::sweep}, {"drive", S::drive},       {"upper cut", S::uper},  {"cut", S::cut}};
} // namespace

// The help cards tell the player which swipe plays which stroke: each must say what the swipe
// really does.
TEST(SwipeHelpTexts, TheStrokeCardNamesWhatEachSwipePlays) {
    const std::map<std::string, std::pair<float, float>> ways = {
        {"SWIPE RIGHT", {1, 0}},  {"SWIPE LEFT", {-1, 0}},     {"SWIPE UP", {0, 1}},     {"SWIPE DOWN", {0, -1}},
        {"UP AND RIGHT", {1, 1}}, {"DOWN AND RIGHT", {1, -1}}, {"UP AND LEFT", {-1, 1}}, {"DOWN AND LEFT", {-1, -1}}};
    std::map<std::string, std::string> byName;
    texts(layout("match_help.json"), [&](const std::string& name, const std::string& text) { byName[name] = text; });
    int rows = 0;
    for (int i = 0; byName.count("Swipe" + std::to_string(i)); ++i, ++rows) {
        // A row without its Stroke object yields an empty string here, which then fails the
        // strokeNames check instead of throwing in at().
        const std::string way = byName["Swipe" + std::to_string(i)], stroke = byName["Stroke" + std::to_string(i)];
        ASSERT_TRUE(ways.count(way)) << way;
        ASSERT_TRUE(strokeNames.count(stroke)) << stroke;
        EXPECT_EQ(strokeOf(ways.at(way).first, ways.at(way).second), strokeNames.at(stroke)) << way << " -> " << stroke;
    }
    EXPECT_GT(rows, 0);
}

TEST(SwipeHelpTexts, TheHelpSentencesAgreeWithTheStrokes) {
    // "right and up to sweep", "left for a cover drive", ...
    const std::regex phrase(
        R"((right|left)(?: and (up|down))? (?:to|for an?) (upper cut|cover drive|sweep|drive|cut|pull))");
    int phrases = 0;
    texts(layout("hud.json"), [&](const std::string& name, const std::string& text) {
        for (std::sregex_iterator m(text.begin(), text.end(), phrase), end; m != end; ++m, ++phrases) {
            const float x = (*m)[1] == "right" ? 1.0f : -1.0f;
            // With no up or down in the phrase, group 2 is unmatched and compares as empty, giving
            // y = 0. So "left for a cover drive" becomes a swipe from (900, 500) to (500, 500),
            // which must be a cover.
            const float y = (*m)[2] == "up" ? 1.0f : (*m)[2] == "down" ? -1.0f : 0.0f;
            EXPECT_EQ(strokeOf(x, y), strokeNames.at((*m)[3])) << name << ": \"" << m->str() << "\"";
        }
    });
    EXPECT_GT(phrases, 0);
}
