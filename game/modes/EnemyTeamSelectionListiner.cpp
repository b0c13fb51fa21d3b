/*
 * Redraws the whole screen from the stored teams and overs after every press, so the store is the
 * only state. The press handlers read a number from the pressed object's name, save it and call
 * refresh. Refresh is also where a clash between the two sides is settled, before the player's tag
 * is drawn.
 */
#include "game/modes/EnemyTeamSelectionListiner.h"

#include "game/core/GameConstants.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/modes/TeamScreenControls.h"

using engine::Button;
using engine::GameObject;
using namespace TeamScreenControls;

namespace {
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
// Team numbers above this wrap round to 0 when the opponent must move off the player's team.
constexpr int kLastTeam = 6;

GameObject* tagOf(Button* b) { return childOf(b, 1); }

// Without a label the tag keeps its present text. Refresh relies on this: the loop writes AI on
// every tag while hiding it, and the opponent's is then only switched on.
void showTag(Button* b, bool on, const char* label = nullptr) {
    GameObject* tag = tagOf(b);
    if (!tag) return;
    tag->SetActive(on);
    if (label && tag->transform().childCount() > 0)
        setText(tag->transform().GetChild(0)->gameObject().GetComponent<engine::Text>(), label);
}
} // namespace

void EnemyTeamSelectionListiner::Awake() {
    exposeMessage("goNext", [this] { goNext(); });
    for (Button* b : teamButtons) bindPress(b, this, &EnemyTeamSelectionListiner::upgradeEnemyTeam);
    for (Button* b : {o2, o6, o8}) bindPress(b, this, &EnemyTeamSelectionListiner::setOver);
}

void EnemyTeamSelectionListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    // Earlier picks are wiped here, including a You tag left on the player's former team.
    for (size_t i = 0; i < teamButtons.size(); ++i) {
        Button* b = teamButtons[i];
        if (!b) continue;
        b->gameObject().SetActive(true);
        showTag(b, false, "AI");
        if (mm) labelTeamButton(b, teamAt(mm->currentEnemyTeamList, static_cast<int>(i)));
    }
    const int enemy = GameConstants::getEnemySelectedTeam();
    showTag(at(teamButtons, enemy), true);

    const int mine = GameConstants::getMySelectedTeam();
    if (enemy == mine) {
        // Nobody plays themselves: the computer moves on to the next team and the screen redraws.
        GameConstants::saveEnemySelectedTeam(enemy < kLastTeam ? enemy + 1 : 0);
        refresh();
        return;
    }
    showTag(at(teamButtons, mine), true, "You");

    // All three turn green before the chosen one turns red; a stored value other than 2, 6 or 8
    // leaves them all green.
    for (Button* b : {o2, o6, o8}) paint(b, kGreen);
    switch (GameConstants::getOver()) {
    case 2: paint(o2, kRed); break;
    case 6: paint(o6, kRed); break;
    case 8: paint(o8, kRed); break;
    default: break;
    }
}

void EnemyTeamSelectionListiner::upgradeEnemyTeam(GameObject& target) {
    auto team = valueOf(target);
    // A button whose name gives no number changes nothing and causes no redraw.
    if (!team) return;
    GameConstants::saveEnemySelectedTeam(*team);
    refresh();
}

void EnemyTeamSelectionListiner::setOver(GameObject& target) {
    auto overs = valueOf(target);
    if (!overs) return;
    GameConstants::saveOver(*overs);
    refresh();
}

// Nothing is passed on but the state being left; the teams and overs are already saved by the
// presses.
void EnemyTeamSelectionListiner::goNext() { MatchSceneLoader::load(MenuManger::MenuState::ENEMYTEAMSELECTION); }
