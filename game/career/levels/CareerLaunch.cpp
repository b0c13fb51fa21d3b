/*
 * Turns a textual match request into a started level or challenge. parse splits the text into a
 * kind and a number and needs no game data; refuseUnplayable then checks that number against the
 * tables and the stored progress; launch finally drives the menu panels' own handlers. Bad
 * requests are reported by exception in the first two steps, while launch answers with a bool
 * because by then the menu has already been changed.
 */
#include "game/career/levels/CareerLaunch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/career/challenges/ChallangeMenuListiner.h"
#include "game/career/levels/LevelModeMenuListiner.h"
#include "game/core/GameConstants.h"
#include "game/core/GameData.h"
#include "game/core/MenuManger.h"
#include "game/menu/MainMenuListiner.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"

#include <stdexcept>
#include <string_view>

namespace {
auto logger() { return engine::Log::get("menu"); }

// Gives null both for a missing panel and for a panel without the component, so callers need a
// single check.
template <class T>
T* on(engine::GameObject* panel) {
    return panel ? panel->GetComponent<T>() : nullptr;
}
} // namespace

std::optional<CareerLaunch> CareerLaunch::parse(const std::string& mode) {
    for (auto [prefix, kind] : {std::pair{std::string_view("level:"), Kind::level},
                                std::pair{std::string_view("challenge:"), Kind::challenge}}) {
        // rfind limited to position 0 can match only at the start, which makes this a prefix test.
        // "level:3" yields kind level with n 3, "level:0" throws, and a mode with neither prefix
        // falls out of the loop to nullopt.
        if (mode.rfind(prefix, 0) != 0) continue;
        const auto n = MessageArgs::decimal(mode.substr(prefix.size()));
        if (!n || *n < 1)
            throw std::invalid_argument("--match " + mode + ": the level is a whole number from 1, as in " +
                                        std::string(prefix) + "3");
        return CareerLaunch{kind, *n};
    }
    return std::nullopt;
}

void CareerLaunch::refuseUnplayable(const GameData& data) const {
    const bool map = kind == Kind::level;
    const std::string what =
        map ? "level " + std::to_string(n) + " of the level map" : "challenge " + std::to_string(n);
    const size_t count = (map ? data.levelMapMode : data.allLevels).size();
    // Entry 0 counts towards the size but is not offered: a table of 11 entries runs from 1 to 10,
    // and n = 11 is refused. The conditional in the message keeps an empty table from wrapping the
    // unsigned subtraction.
    if (static_cast<size_t>(n) >= count)
        throw std::invalid_argument("--match: there is no " + what + " (they run from 1 to " +
                                    std::to_string(count > 0 ? count - 1 : 0) + ")");
    const bool open = map ? LevelModeMenuListiner::isOpen(n) : ChallangeMenuListiner::isOpen(n);
    // The stored progress value names the one still to be won: with 4 map levels open and level 6
    // asked for, the message says to win level 4 first.
    if (!open)
        throw std::invalid_argument(
            "--match: " + what + " is locked; " +
            (map ? "win level " + std::to_string(GameConstants::GetLevelMapPref()) + " of the map first"
                 : "win challenge " + std::to_string(GameConstants::getCurrentLevel()) + " first"));
}

bool CareerLaunch::launch(MenuManger& mm) const {
    auto* menu = on<MainMenuListiner>(mm.MainMenuPanel);
    if (!menu) return false;
    if (kind == Kind::level) {
        // The mode button's handler has to run before the panel is examined, since the check below
        // expects it to have brought the map up.
        menu->onLevelMode();
        auto* map = on<LevelModeMenuListiner>(mm.LevelMapPanel);
        // The map's state reads CHALLANGE while the map is up; the panel says whether it came.
        if (!map || !map->gameObject().activeInHierarchy()) {
            logger()->error("--match level:{}: the level map did not come up; the screen is {}", n,
                            MenuManger::name(mm.state));
            return false;
        }
        return map->startLevel(n);
    }
    menu->btn_challange();
    auto* list = on<ChallangeMenuListiner>(mm.challangePanel);
    // A map level requests its scene inside startLevel; a challenge needs the separate load below,
    // which is reached only once the challenge has been accepted.
    if (!list || !list->startLevel(n)) return false;
    // From the kit step the match starts with the kits as the screens left them.
    return MatchSceneLoader::load(MenuManger::MenuState::KITSELECTION);
}
