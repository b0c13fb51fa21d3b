#pragma once
#include "engine/services/SocialService.h"

#include <filesystem>
#include <memory>

namespace engine {

// The boards the settings ask for: "socialBoards" is "embedded" (this device only, the default)
// or "redis" (the online board server at "redisHost":"redisPort", with "redisPassword",
// "redisTimeoutMs" and "redisKeyPrefix"). Scores are kept in `storeFile` (empty: in memory).
// A setting that does not parse is logged, naming the file and the key, and the embedded boards
// are used.
std::unique_ptr<SocialService> makeSocialService(const std::filesystem::path& storeFile);

} // namespace engine
