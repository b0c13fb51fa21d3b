/*
 * Reads the tuning numbers of realistic scoring from JSON and holds the one set in use. read()
 * starts from the header's defaults and overwrites the fields that the document names, throwing
 * when it can't. current() calls it once, on first need, and falls back to the defaults on
 * failure. use() writes to the same store, so a set given there is what later callers of current()
 * get.
 */
#include "game/rules/RealisticNumbers.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <exception>
#include <optional>

namespace {

// Empty means nothing has been loaded yet, which is how current() knows to read the file. Being
// local to the function, the store is built on its first call and doesn't depend on the start-up
// order of other globals.
std::optional<RealisticNumbers>& stored() {
    static std::optional<RealisticNumbers> numbers;
    return numbers;
}

void readSpeed(const engine::JsonNode& root, const char* key, RealisticNumbers::Speed& speed) {
    // Without the key both the mean and the spread keep their defaults.
    if (!root.has(key)) return;
    const engine::JsonNode n = root[key];
    n.allowOnly({"mean", "spread"});
    speed.mean = n.number("mean", speed.mean, 1.0f, 60.0f);
    // The upper bound is the mean just read, so the mean has to come first. A mean of 20 limits a
    // spread given in the file to 0 to 20, which keeps the slowest draw, mean - spread, from going
    // negative.
    speed.spread = n.number("spread", speed.spread, 0.0f, speed.mean);
}

void readFirstInnings(const engine::JsonNode& node, RealisticNumbers& n) {
    node.allowOnly({"runsPerOver", "spread"});
    if (node.has("runsPerOver")) {
        const engine::JsonNode list = node["runsPerOver"];
        // One figure for each difficulty, 0 to 3.
        const size_t count = list.arraySize("difficulties", n.firstInningsRunsPerOver.size(), true);
        for (size_t i = 0; i < count; ++i) n.firstInningsRunsPerOver[i] = list[i].number(1.0f, 36.0f);
    }
    n.firstInningsSpread = node.number("spread", n.firstInningsSpread, 0.0f, 12.0f);
}

} // namespace

RealisticNumbers RealisticNumbers::read(const std::filesystem::path& path) {
    const engine::JsonFile document = engine::JsonFile::load(path); // the nodes point into it
    const engine::JsonNode root = document.root();
    // A new field needs its key in this list as well as a read below. The "notes" key is listed
    // but not read.
    root.allowOnly({"notes",           "exitSpeedBest",      "exitSpeedGood",   "exitSpeedBad",   "carryFactor",
                    "loftScale",       "loftSpread",         "deepFielders",    "minLoftDegrees", "maxLoftDegrees",
                    "rollFactor",      "groundDeceleration", "ropeRadius",      "fielderSpeed",   "fielderReach",
                    "reactionSeconds", "catchReach",         "dropEasy",        "dropHard",       "misfield",
                    "pickUpSeconds",   "throwSpeed",         "firstRunSeconds", "nextRunSeconds", "overthrow",
                    "wideChance",      "stumpsHalfWidth",    "stumpsHeight",    "noBallChance",   "firstInnings"});
    RealisticNumbers n;
    readSpeed(root, "exitSpeedBest", n.exitSpeed[0]);
    readSpeed(root, "exitSpeedGood", n.exitSpeed[1]);
    readSpeed(root, "exitSpeedBad", n.exitSpeed[2]);
    // The field is both the fallback and the destination, so a key left out keeps the default
    // already in n.
    auto number = [&](const char* key, float& field, float lo, float hi) { field = root.number(key, field, lo, hi); };
    number("carryFactor", n.carryFactor, 0.1f, 1.0f);
    number("loftScale", n.loftScale, 0.0f, 2.0f);
    number("loftSpread", n.loftSpread, 0.0f, 1.0f);
    if (root.has("deepFielders")) {
        const engine::JsonNode list = root["deepFielders"];
        // A list in the file replaces the default riders instead of adding to them. Their bearing
        // and distance are read without a fallback, unlike the single numbers.
        n.deepFielders.clear();
        for (size_t i = 0; i < list.arraySize("deep fielders", 0); ++i) {
            const engine::JsonNode f = list[i];
            f.allowOnly({"bearing", "distance"});
            n.deepFielders.push_back({f["bearing"].number(-180.0f, 180.0f), f["distance"].number(1.0f, 120.0f)});
        }
    }
    number("minLoftDegrees", n.minLoftDegrees, 0.0f, 45.0f);
    // The lower bound is the minimum read on the line above, so these two must stay in this order.
    // ShotJudge caps lofted shots at the maximum, and a cap under the minimum would contradict its
    // own test for a lofted shot.
    number("maxLoftDegrees", n.maxLoftDegrees, n.minLoftDegrees, 80.0f);
    number("rollFactor", n.rollFactor, 0.0f, 1.0f);
    number("groundDeceleration", n.groundDeceleration, 0.1f, 20.0f);
    number("ropeRadius", n.ropeRadius, 20.0f, 120.0f);
    number("fielderSpeed", n.fielderSpeed, 1.0f, 12.0f);
    number("fielderReach", n.fielderReach, 0.0f, 6.0f);
    number("reactionSeconds", n.reactionSeconds, 0.0f, 2.0f);
    number("catchReach", n.catchReach, 0.0f, 10.0f);
    number("dropEasy", n.dropEasy, 0.0f, 1.0f);
    // Bounded below by dropEasy, read just before: the judge blends from dropEasy to dropHard as a
    // catch gets harder, so the chance of a drop must not fall on the way.
    number("dropHard", n.dropHard, n.dropEasy, 1.0f);
    number("misfield", n.misfield, 0.0f, 1.0f);
    number("pickUpSeconds", n.pickUpSeconds, 0.0f, 5.0f);
    number("throwSpeed", n.throwSpeed, 5.0f, 50.0f);
    number("firstRunSeconds", n.firstRunSeconds, 1.0f, 10.0f);
    number("nextRunSeconds", n.nextRunSeconds, 1.0f, 10.0f);
    number("overthrow", n.overthrow, 0.0f, 1.0f);
    number("wideChance", n.wideChance, 0.0f, 1.0f);
    number("noBallChance", n.noBallChance, 0.0f, 1.0f);
    if (root.has("firstInnings")) readFirstInnings(root["firstInnings"], n);
    number("stumpsHalfWidth", n.stumpsHalfWidth, 0.01f, 1.0f);
    number("stumpsHeight", n.stumpsHeight, 0.1f, 2.0f);
    return n;
}

const RealisticNumbers& RealisticNumbers::current() {
    if (!stored()) {
        try {
            stored() = read(file);
        } catch (const std::exception& e) {
            engine::Log::get("rules")->error("realistic scoring plays its default numbers: {}", e.what());
            // Storing the defaults also marks the load as done, so later calls neither try the
            // file again nor repeat the log line.
            stored() = RealisticNumbers{};
        }
    }
    return *stored();
}

// Called before the first current(), this keeps the shipped file from being read at all. Called
// later, it assigns over the stored object, so references already handed out by current() see the
// new values. The ranges that read() applies are not checked here.
void RealisticNumbers::use(const RealisticNumbers& numbers) { stored() = numbers; }
