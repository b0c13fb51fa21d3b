/*
 * Translates between the names in the tuning files and the match's enum values through constant
 * tables. named() goes from a JSON string to a value and reports an unknown name; nameOf() goes
 * the other way. Both search a table from the top and stop at the first match.
 */
#pragma once
#include "engine/core/JsonFile.h"
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <array>
#include <string>
#include <utility>

// The names the tuning files use for the match's enums, spelt as the game spells the values.
namespace tuning {

template <class E>
using Names = std::pair<const char*, E>;

// idle, leave and gotHit have no row, so a tuning file cannot name them. The array size must equal
// the number of rows: a larger one would leave a null name for named() to compare with.
inline constexpr std::array<Names<PlayerAnimState>, 14> kStrokes{{
    {"pull", PlayerAnimState::pull},
    {"straight", PlayerAnimState::straight},
    {"sweep", PlayerAnimState::sweep},
    {"cover", PlayerAnimState::cover},
    {"cut", PlayerAnimState::cut},
    {"front", PlayerAnimState::front},
    {"reverse", PlayerAnimState::reverse},
    {"hock", PlayerAnimState::hock},
    {"helicoptor", PlayerAnimState::helicoptor},
    {"defence", PlayerAnimState::defence},
    {"flick", PlayerAnimState::flick},
    {"uper", PlayerAnimState::uper},
    {"square", PlayerAnimState::square},
    {"drive", PlayerAnimState::drive},
}};

// RESET, BETTER and GOOD are left out, so named() rejects them.
inline constexpr std::array<Names<BallHitCase>, 4> kClasses{{
    {"BEST", BallHitCase::BEST},
    {"AVG", BallHitCase::AVG},
    {"BAD", BallHitCase::BAD},
    {"WORSE", BallHitCase::WORSE},
}};

inline constexpr std::array<Names<BallThrowPower>, 12> kDeliveries{{
    {"ZERO", BallThrowPower::ZERO},
    {"ONE", BallThrowPower::ONE},
    {"TWO", BallThrowPower::TWO},
    {"THREE", BallThrowPower::THREE},
    {"YORKER", BallThrowPower::YORKER},
    {"GOODLENGTH", BallThrowPower::GOODLENGTH},
    {"BOUNCER", BallThrowPower::BOUNCER},
    {"LEGSPIN", BallThrowPower::LEGSPIN},
    {"OFFSPIN", BallThrowPower::OFFSPIN},
    {"FLIPPER", BallThrowPower::FLIPPER},
    {"FULLTOSS", BallThrowPower::FULLTOSS},
    {"WIDE", BallThrowPower::WIDE},
}};

// The value a string field names; the complaint lists the names it accepts.
template <class E, std::size_t N>
E named(const engine::JsonNode& node, const std::array<Names<E>, N>& names) {
    // The comparison is exact, including case: "best" does not match "BEST".
    const std::string s = node.string();
    std::string known;
    for (const auto& [name, value] : names) {
        if (s == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    // No return follows, so this relies on fail() not coming back.
    node.fail("\"" + s + "\" is not one of " + known);
}

// A value without a row gives "?" instead of an error, as PlayerAnimState::idle does with
// kStrokes.
template <class E, std::size_t N>
const char* nameOf(E value, const std::array<Names<E>, N>& names) {
    for (const auto& [name, v] : names)
        if (v == value) return name;
    return "?";
}

} // namespace tuning
