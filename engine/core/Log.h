#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace engine {

// Loggers are tagged by subsystem ("core", "prefs", "menu", ...) and share one sink.
class Log {
public:
    static std::shared_ptr<spdlog::logger> get(const std::string& tag);
    // Level for every logger, existing and future ("warn" keeps headless runs quiet).
    static void setLevel(spdlog::level::level_enum level);
};

} // namespace engine
