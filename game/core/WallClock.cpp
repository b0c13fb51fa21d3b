/*
 * Supplies the wall-clock time and converts it to and from local-time text. Callers read through
 * current(), which follows one process-wide pointer that use() can redirect; format and parse
 * share one layout, so stored text can be read back.
 */
#include "game/core/WallClock.h"

#include <cstdio>

namespace {
class DeviceClock : public WallClock {
public:
    std::time_t now() const override { return std::time(nullptr); }
};

const DeviceClock kDevice;
// Never null: use() turns nullptr into the device clock, so current() can dereference it freely.
const WallClock* inUse = &kDevice;

std::string formatted(std::time_t t, const char* pattern) {
    std::tm local{};
    localtime_r(&t, &local);
    // Both patterns give 19 characters for a four-digit year, which fits with the terminator.
    char text[32];
    std::strftime(text, sizeof text, pattern, &local);
    return text;
}
} // namespace

const WallClock& WallClock::current() { return *inUse; }

void WallClock::use(const WallClock* clock) { inUse = clock ? clock : &kDevice; }

std::string WallClock::format(std::time_t t) { return formatted(t, "%m/%d/%Y %H:%M:%S"); }

std::string WallClock::formatYearFirst(std::time_t t) { return formatted(t, "%Y/%m/%d %H:%M:%S"); }

std::optional<std::time_t> WallClock::parse(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read but does not count towards the 6, so comparing it
    // with the length rejects trailing text.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) !=
            6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    // %2d also accepts a sign, hence the tests below zero. Days are only checked up to 31 here; 31
    // April passes and is caught after mktime turns it into 1 May.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1970 || hour > 23 || minute > 59 || second > 59 ||
        hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // whatever the zone says for that day
    const std::time_t t = std::mktime(&local);
    // mktime moves 31 February to March: such a text names no time.
    if (t == static_cast<std::time_t>(-1) || local.tm_mday != day || local.tm_mon != month - 1) return std::nullopt;
    return t;
}
