/*
 * Chooses the board service from the service settings, which must therefore be loaded before
 * makeSocialService is called. An unknown kind or a bad number is logged and falls through to the
 * embedded boards.
 */
#include "engine/services/SocialServiceFactory.h"

#include "engine/core/Log.h"
#include "engine/services/RedisSocialService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/SqliteSocialService.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {
constexpr const char* kFile = "config/services.json";

// Gives the setting as an int within low to high, or nullopt once the error is logged. An absent
// key yields the fallback, which passes through the same checks.
std::optional<int> number(const std::string& key, int fallback, int low, int high) {
    const std::string text = ServiceConfig::get(key, std::to_string(fallback));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects trailing text: "800ms" parses as 800 but stops at the m.
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        Log::get("social")->error("{}: '{}' is '{}', expected a whole number {} to {}", kFile, key, text, low, high);
        return std::nullopt;
    }
    return value;
}
} // namespace

std::unique_ptr<SocialService> makeSocialService(const std::filesystem::path& storeFile) {
    const std::string kind = ServiceConfig::get("socialBoards", "embedded");
    if (kind == "redis") {
        RedisSettings s;
        s.host = ServiceConfig::get("redisHost", s.host);
        s.password = ServiceConfig::get("redisPassword", "");
        s.keyPrefix = ServiceConfig::get("redisKeyPrefix", s.keyPrefix);
        // Both numbers are read before either is tested, so two bad settings are both logged in
        // one start.
        const auto port = number("redisPort", s.port, 1, 65535);
        const auto timeout = number("redisTimeoutMs", s.timeoutMs, 1, 60000);
        if (port && timeout) {
            s.port = *port;
            s.timeoutMs = *timeout;
            return std::make_unique<RedisSocialService>(std::move(s), storeFile);
        }
    } else if (kind != "embedded") {
        Log::get("social")->error("{}: 'socialBoards' is '{}', expected \"embedded\" or \"redis\"", kFile, kind);
    }
    return std::make_unique<SqliteSocialService>(storeFile);
}

} // namespace engine
