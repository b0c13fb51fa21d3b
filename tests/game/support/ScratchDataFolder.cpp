#include "../../support/ScratchPath.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Screens save what the player edits (line-ups, kits) in the data folder. A test that does not
// choose one gets a folder of its process, so nothing lands in the folder ctest runs in, where
// tests running side by side would read each other's files.
class ScratchDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = scratchPath("game-data");
        std::filesystem::create_directories(folder_);
        engine::Application::persistentDataPath = folder_;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ScratchDataFolder);

} // namespace
