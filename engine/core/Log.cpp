#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace engine {

namespace {
std::mutex gMutex;
spdlog::level::level_enum gLevel = spdlog::level::info;
} // namespace

std::shared_ptr<spdlog::logger> Log::get(const std::string& tag) {
    std::lock_guard lock(gMutex);
    if (auto existing = spdlog::get(tag)) return existing;
    // Logs go to stderr so that stdout carries only the game's own output (state lines, bench).
    auto logger = spdlog::stderr_color_mt(tag);
    logger->set_level(gLevel);
    logger->set_pattern("[%H:%M:%S.%e] [%n] [%l] %v");
    return logger;
}

void Log::setLevel(spdlog::level::level_enum level) {
    std::lock_guard lock(gMutex);
    gLevel = level;
    spdlog::set_level(level);
}

} // namespace engine
