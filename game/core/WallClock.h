#pragma once
#include <ctime>
#include <optional>
#include <string>

// The time of day on the player's device, for rewards that wait in real minutes across restarts
// (the wheel's free spin). Game time never measures these: it stops with the app. Tests and
// driver scripts put a clock of their own in place, or move the stored times instead.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::time_t now() const = 0;

    // The clock the game reads: the device's, unless one was put in place.
    static const WallClock& current();
    // Puts `clock` in place (nullptr: the device's again). The caller keeps it alive.
    static void use(const WallClock* clock);

    // Local time as "MM/dd/yyyy HH:mm:ss", the form stored times are written in, and back.
    static std::string format(std::time_t t);
    static std::optional<std::time_t> parse(const std::string& text);
    // Local time as "yyyy/MM/dd HH:mm:ss".
    static std::string formatYearFirst(std::time_t t);
};
