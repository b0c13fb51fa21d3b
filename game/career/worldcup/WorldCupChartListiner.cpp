/*
 * Fills the points table from stored results and starts the match from it. refresh recounts the
 * wins from the store each time, so i1 to i10 are working counters rather than a saved total. next
 * shows the loading state and loads the anthem scene, coming back to the table if that load is
 * refused.
 */
#include "game/career/worldcup/WorldCupChartListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/scenes/AnthemScene.h"

#include <stdexcept>
#include <string>

using engine::GameObject;
using MS = MenuManger::MenuState;

namespace {
constexpr int kTeams = 10; // lines 1 to 10 carry standings; line 0 only its played count

// Gives null for a missing line or one with too few children, which write then skips.
GameObject* childOf(GameObject* line, int i) {
    if (!line || line->transform().childCount() <= i) return nullptr;
    return &line->transform().GetChild(i)->gameObject();
}

void write(GameObject* line, int child, int value) {
    GameObject* cell = childOf(line, child);
    if (auto* text = cell ? cell->GetComponent<engine::Text>() : nullptr) text->text = std::to_string(value);
}

const Team* teamAt(const MenuManger& mm, int number) {
    const std::vector<Team>* list = mm.currentTeamList;
    if (!list || number < 0 || number >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(number)];
}
} // namespace

void WorldCupChartListiner::Awake() {
    exposeMessage("next", [this] { next(); });
    exposeMessage("back", [this] { back(); });
}

// Valid for teams 1 to 10 only, as team - 1 indexes the array unchecked. The reference lets
// refresh clear and raise a counter in place.
int& WorldCupChartListiner::winsOf(int team) {
    int* counts[] = {&i1, &i2, &i3, &i4, &i5, &i6, &i7, &i8, &i9, &i10};
    return *counts[team - 1];
}

void WorldCupChartListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Without this, a second refresh would add the same wins again.
    for (int t = 1; t <= kTeams; ++t) winsOf(t) = 0;
    if (const Team* mine = teamAt(*mm, mm->selectedTeam1)) {
        if (team1flag) team1flag->sprite = engine::Texture::named(mine->icon);
        if (team1name) team1name->text = mine->shortName;
    }
    if (const Team* theirs = teamAt(*mm, mm->selectedTeam2)) {
        if (team2flag) team2flag->sprite = engine::Texture::named(theirs->icon);
        if (team2name) team2name->text = theirs->shortName;
    }

    // Clears the highlight on all lines first, so the sides of an earlier match do not stay lit.
    for (GameObject* line : lines) setActive(childOf(line, kLineHighlight), false);
    for (int side : {mm->selectedTeam1, mm->selectedTeam2})
        if (side >= 0 && side < static_cast<int>(lines.size()))
            setActive(childOf(lines[static_cast<size_t>(side)], kLineHighlight), true);

    for (size_t t = 0; t < lines.size(); ++t)
        write(lines[t], kLinePlayed, GameConstants::getMatch(static_cast<int>(t)));

    // Every level's stored winner counts one win for that team.
    for (int level = 1; level < static_cast<int>(mm->allLevels.size()); ++level) {
        const int winner = GameConstants::getMatchWinStatus(level);
        // A stored value outside 1 to 10 counts for no team and never reaches winsOf.
        if (winner >= 1 && winner <= kTeams) ++winsOf(winner);
    }
    for (int t = 1; t <= kTeams && t < static_cast<int>(lines.size()); ++t) {
        GameObject* line = lines[static_cast<size_t>(t)];
        const int won = winsOf(t);
        write(line, kLineWon, won);
        // Losses are whatever was played and not won: 5 played with 3 won writes 2 lost, and 6
        // points below.
        write(line, kLineLost, GameConstants::getMatch(t) - won);
        write(line, kLinePoints, kPointsPerWin * won);
    }
}

void WorldCupChartListiner::next() {
    AnalyticsManager::Instance()->customEvent("Game Mode", {{"Mode", "World Cup"}});
    MenuManger* mm = MenuManger::instancee;
    // The state changes before the load, so the catch below has to put the table back when the
    // scene cannot start.
    if (mm) mm->changeState(MS::LOADING);
    try {
        engine::SceneManager::LoadScene(AnthemScene::sceneName);
    } catch (const std::invalid_argument& e) {
        engine::Log::get("menu")->error("the anthem cannot start: {}", e.what());
        if (mm) mm->changeState(MS::WORLDCUPCHART);
    }
}

void WorldCupChartListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::PLAYERLINEUP);
}
