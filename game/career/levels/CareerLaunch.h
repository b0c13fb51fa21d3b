#pragma once
#include <optional>
#include <string>

class MenuManger;
struct GameData;

// "--match level:N" and "--match challenge:N": a level of the map or a challenge, started from
// the main menu through the buttons a player would press.
struct CareerLaunch {
    enum class Kind { level, challenge };
    Kind kind = Kind::level;
    int n = 0;

    // The request a mode names; nothing for another mode. Throws std::invalid_argument for a
    // number that is not a whole positive number.
    static std::optional<CareerLaunch> parse(const std::string& mode);
    // Throws std::invalid_argument, saying why, for a level the tables do not hold or one the
    // store keeps locked; nothing is written either way.
    void refuseUnplayable(const GameData& data) const;
    // Presses the main menu's mode button and the level's own button; false (logged) when the
    // level's screen did not take it.
    bool launch(MenuManger& mm) const;
};
