/*
 * Logs a failed assertion, then flushes before ending the process, since std::abort skips the
 * destructors that might write buffered lines.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace engine::detail {

void assertFailed(const char* condition, const char* reason, const char* file, int line) {
    Log::get("assert")->critical("{}:{}: assertion '{}' failed: {}", file, line, condition, reason);
    spdlog::default_logger()->flush();
    Log::get("assert")->flush();
    std::abort();
}

} // namespace engine::detail
