/*
 * Keeps the player's side and the opponent apart while arrows, grid buttons and a message change
 * either. TeamChoiceKeys holds the choice that OnEnable starts from, GameConstants the one that
 * refresh draws from, and the two counters are the position of the arrows. An arrow press steps a
 * counter, saves it to both stores and redraws. A grid pick does the same, unless the other side
 * already has that team. OnEnable has to load the counters before the arrows can step from the
 * stored teams.
 */
#include "game/modes/BestSelectionListiner.h"

#include "game/core/GameConstants.h"
#include "game/modes/TeamChoiceKeys.h"
#include "game/modes/TeamScreenControls.h"

#include <algorithm>

using engine::Button;
using engine::GameObject;
using namespace TeamScreenControls;
using MS = MenuManger::MenuState;

namespace {
constexpr float kPickedScale = 1.3f;

void scale(Button* b, float s) {
    if (b) b->transform().localScale = {s, s, 1};
}
} // namespace

void BestSelectionListiner::Awake() {
    // One binder serves both grids, with the member to call passed in. The team number is read
    // from the button's object name at the click, and a name without a number does nothing.
    auto grid = [this](const std::vector<Button*>& buttons, void (BestSelectionListiner::*pick)(int)) {
        for (Button* b : buttons) {
            if (!b) continue;
            GameObject* obj = &b->gameObject();
            b->onClick.push_back([this, pick, obj] {
                if (auto i = valueOf(*obj)) (this->*pick)(*i);
            });
        }
    };
    grid(myteams, &BestSelectionListiner::onMyTeamClick);
    grid(enemyteams, &BestSelectionListiner::onEnemyTeamClick);
    exposeMessage("SelectTeamForwardButton", [this] { SelectTeamForwardButton(); });
    exposeMessage("SelectTeamPreviousButton", [this] { SelectTeamPreviousButton(); });
    exposeMessage("SelectEnemyForwardButton", [this] { SelectEnemyForwardButton(); });
    exposeMessage("SelectEnenmyPreviousButton", [this] { SelectEnenmyPreviousButton(); });
    exposeMessage("MyTeam", [this](const engine::MessageArg& arg) {
        if (auto i = MessageArgs::integer(arg)) MyTeam(*i);
    });
    exposeMessage("next", [this] { next(); });
    exposeMessage("back", [this] { back(); });
}

void BestSelectionListiner::OnEnable() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const int mine = TeamChoiceKeys::getSelectedTeam();
    // A stored clash on team 0 or 10 sends the opponent to 5 straight away. Any other clash is
    // settled at the end of this method: with both on 3, the opponent's counter steps to 4.
    if (TeamChoiceKeys::getSelectedEnemy() == mine && (mine == 0 || mine == 10)) TeamChoiceKeys::saveSelectedEnemy(5);
    counterPlayer = mine;
    counterEnemy = TeamChoiceKeys::getSelectedEnemy();
    dressKit(mm->mykit, *mm, counterPlayer);
    dressKit(mm->enemykit, *mm, counterEnemy);
    ShowPlayerSpecOnStart();
    ShowEnemySpecOnStart();
    if (counterPlayer == counterEnemy) SelectEnemyForwardButton();
}

void BestSelectionListiner::showSide(int counter, engine::Image* flag, engine::Text* name) const {
    // The range follows the list of names, so an empty list rejects every number. Flags are
    // checked separately: a team without one still gets its name, and the previous flag picture
    // stays.
    if (counter < 0 || counter > lastTeam()) {
        logger()->warn("the best-eleven screen has no team {} (1 to {})", counter, lastTeam());
        return;
    }
    if (flag && static_cast<size_t>(counter) < allFlags.size()) flag->sprite = allFlags[static_cast<size_t>(counter)];
    setText(name, allTeamNames[static_cast<size_t>(counter)]);
}

// Runs after every arrow press as well as on opening, and saves the counter to GameConstants
// before refresh reads it back.
void BestSelectionListiner::ShowPlayerSpecOnStart() {
    showSide(counterPlayer, showPlayerTeamFlag, showPlayerTeamName);
    GameConstants::saveMySelectedTeam(counterPlayer);
    refresh();
}

void BestSelectionListiner::ShowEnemySpecOnStart() {
    showSide(counterEnemy, showEnemyTeamFlag, showenemyTeamName);
    GameConstants::saveEnemySelectedTeam(counterEnemy);
    refresh();
}

// Redraws from the stored choice, not from the counters, so callers must save to GameConstants
// first.
void BestSelectionListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Beat-your-best is played between world-cup teams.
    mm->useWorldCupTeams();
    mm->refreshScorecard();
    setText(myteamname, mm->MyTeam ? mm->MyTeam->name : "---");
    setText(enemyTeamname, mm->EnemyTeam ? mm->EnemyTeam->name : "---");

    // Every button returns to normal size first, otherwise earlier picks would stay enlarged.
    for (Button* b : myteams) scale(b, 1);
    for (Button* b : enemyteams) scale(b, 1);
    const int mine = GameConstants::getMySelectedTeam();
    const int enemy = GameConstants::getEnemySelectedTeam();
    scale(at(myteams, mine), kPickedScale);
    scale(at(enemyteams, enemy), kPickedScale);
    // A clash moves the stored opponent to team 1, or to the last team if the clash is on 1, and
    // draws again. With both on 4 the opponent becomes 1. Given more than one team to choose from,
    // the second pass finds two different numbers and the recursion ends.
    if (mine == enemy) {
        GameConstants::saveEnemySelectedTeam(enemy == 1 ? lastTeam() : 1);
        refresh();
    }
    // Set on each redraw, so returning here after another mode selects BEAT again.
    mm->mode = MenuManger::GAMEMODE::BEAT;
}

// Wraps within 1 to lastTeam(): with ten teams, 10 plus 1 gives 1 and 1 minus 1 gives 10. The
// arrows therefore never land on team 0.
int BestSelectionListiner::stepped(int counter, int by) const {
    const int c = counter + by;
    if (c >= lastTeam() + 1) return 1;
    if (c < 1) return lastTeam();
    return c;
}

// The warning and the lock on leaving go together; the arrows are left enabled, as they are the
// way out of a clash.
void BestSelectionListiner::setClash(bool on) {
    if (warnText) warnText->SetActive(on);
    if (nextButton) nextButton->interactable = !on;
    if (backButton) backButton->interactable = !on;
}

void BestSelectionListiner::afterPlayerArrow() {
    showSide(counterPlayer, showPlayerTeamFlag, showPlayerTeamName);
    if (MenuManger* mm = MenuManger::instancee) dressKit(mm->mykit, *mm, counterPlayer);
    // Both stores take the new team before any refresh; a stale GameConstants value would be drawn
    // instead of the counter.
    TeamChoiceKeys::saveSelectedTeam(counterPlayer);
    GameConstants::saveMySelectedTeam(counterPlayer);
    if (counterPlayer == counterEnemy) {
        // The opponent makes way for the player's new team.
        setClash(true);
        // Stepping the opponent also lifts the clash just set, because afterEnemyArrow compares
        // the counters again. With the player moving from 3 to 4 against 4, the opponent goes to 5
        // and the buttons are released.
        SelectEnemyForwardButton();
        ShowEnemySpecOnStart();
    } else {
        setClash(false);
    }
    ShowPlayerSpecOnStart();
    refresh();
}

void BestSelectionListiner::afterEnemyArrow() {
    showSide(counterEnemy, showEnemyTeamFlag, showenemyTeamName);
    if (MenuManger* mm = MenuManger::instancee) dressKit(mm->enemykit, *mm, counterEnemy);
    TeamChoiceKeys::saveSelectedEnemy(counterEnemy);
    GameConstants::saveEnemySelectedTeam(counterEnemy);
    // An opponent on the player's team holds the screen until the player picks another.
    setClash(counterPlayer == counterEnemy);
    ShowEnemySpecOnStart();
    refresh();
}

void BestSelectionListiner::SelectTeamForwardButton() {
    counterPlayer = stepped(counterPlayer, 1);
    afterPlayerArrow();
}

void BestSelectionListiner::SelectTeamPreviousButton() {
    counterPlayer = stepped(counterPlayer, -1);
    afterPlayerArrow();
}

void BestSelectionListiner::SelectEnemyForwardButton() {
    counterEnemy = stepped(counterEnemy, 1);
    afterEnemyArrow();
}

void BestSelectionListiner::SelectEnenmyPreviousButton() {
    counterEnemy = stepped(counterEnemy, -1);
    afterEnemyArrow();
}

// A grid pick that is taken also moves the side's arrows, flag and name to it, so the big flag
// never shows another team than the one the game will play.
void BestSelectionListiner::onMyTeamClick(int i) {
    TeamChoiceKeys::saveSelectedTeam(i);
    // A team the other side holds is not taken: counter, flag, kit and enlarged button stay as
    // they were.
    if (i == TeamChoiceKeys::getSelectedEnemy()) return;
    GameConstants::saveMySelectedTeam(i);
    counterPlayer = i;
    showSide(counterPlayer, showPlayerTeamFlag, showPlayerTeamName);
    if (MenuManger* mm = MenuManger::instancee) dressKit(mm->mykit, *mm, counterPlayer);
    refresh();
}

void BestSelectionListiner::onEnemyTeamClick(int i) {
    // The inner max keeps the upper bound at 0 or more when the list is empty, since std::clamp is
    // undefined if the upper bound lies below the lower.
    i = std::clamp(i, 0, std::max(0, lastTeam()));
    TeamChoiceKeys::saveSelectedEnemy(i);
    if (i == TeamChoiceKeys::getSelectedTeam()) return;
    GameConstants::saveEnemySelectedTeam(i);
    counterEnemy = i;
    showSide(counterEnemy, showEnemyTeamFlag, showenemyTeamName);
    if (MenuManger* mm = MenuManger::instancee) dressKit(mm->enemykit, *mm, counterEnemy);
    refresh();
}

void BestSelectionListiner::MyTeam(int i) {
    // There is no clash check here; refresh does it and moves the opponent, not the player.
    GameConstants::saveMySelectedTeam(i);
    refresh();
}

void BestSelectionListiner::next() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::KITSELECTION);
}

void BestSelectionListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::MAINMENU);
}
