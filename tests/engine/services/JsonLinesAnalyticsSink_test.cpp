/*
 * Writes events through the sink into a folder of the test's own and reads the files back as JSON,
 * one object a line. The cases cover the fields of a line, the change to a new file at the size
 * limit, and the two ways writing can fail: on opening and on writing. After a failure the sink
 * must report it and leave its caller undisturbed.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A line cut in half makes parse() throw and so fails the test, which is how whole lines are
// proved. A missing file gives an empty list.
std::vector<nlohmann::json> linesOf(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

struct SinkTest : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("sink-test-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(SinkTest, EachEventIsOneJsonLineWithTimeSessionNameAndParameters) {
    engine::JsonLinesAnalyticsSink sink(dir / "analytics.jsonl", "s1");
    sink.logEvent("custom", "No of win ", {{"win", "1"}});
    sink.logEvent("firebase", "CrossPromo", {{"CrossPromoClicked", "OnModeSelection"}});
    const auto lines = linesOf(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "No of win ");
    EXPECT_EQ(lines[0]["params"]["win"], "1");
    EXPECT_EQ(lines[1]["channel"], "firebase");
    EXPECT_EQ(lines[1]["session"], "s1");
    EXPECT_TRUE(lines[1]["time"].is_string());
}

TEST_F(SinkTest, AFullFileBecomesTheOnePredecessorAndWritingGoesOn) {
    const fs::path file = dir / "analytics.jsonl";
    engine::JsonLinesAnalyticsSink sink(file, "s", 400);
    for (int i = 0; i < 20; ++i) sink.logEvent("custom", "event" + std::to_string(i), {{"i", std::to_string(i)}});
    const fs::path older = engine::JsonLinesAnalyticsSink::predecessorOf(file);
    EXPECT_EQ(older.filename(), "analytics.1.jsonl");
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(file), 400u);
    EXPECT_LE(fs::file_size(older), 400u);
    // Only one predecessor is kept, and the newest events are in the live file, none cut in half.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    const auto live = linesOf(file);
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back()["name"], "event19");
    const auto previous = linesOf(older);
    ASSERT_FALSE(previous.empty());
    // No event may be lost between the files: if the live file starts with event 17, the older one
    // must end with 16.
    EXPECT_EQ(previous.back()["params"]["i"].get<std::string>(),
              std::to_string(std::stoi(live.front()["params"]["i"].get<std::string>()) - 1));
}

TEST_F(SinkTest, AnUnwritableFileIsGivenUpOnceAndPlayGoesOn) {
    // A path through a plain file cannot be opened, whoever runs the test.
    std::ofstream(dir / "plain") << "x";
    const fs::path file = dir / "plain" / "analytics.jsonl";
    engine::JsonLinesAnalyticsSink sink(file, "s");
    sink.logEvent("custom", "a", {});
    EXPECT_TRUE(sink.failed());
    // Given up for the run: no retry, even once the folder could take the file.
    fs::remove(dir / "plain");
    // The path can now be opened, so a retry would create the file; its absence shows that the
    // sink did not try again.
    fs::create_directories(dir / "plain");
    sink.logEvent("custom", "b", {});
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SinkTest, AFullDiskStopsWritingAfterOneFailure) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // This device opens normally but refuses each write as if the disk were full, so the failure
    // comes from the write and not from the opening.
    engine::JsonLinesAnalyticsSink sink("/dev/full", "s");
    sink.logEvent("custom", "a", {{"k", "v"}});
    EXPECT_TRUE(sink.failed());
}
