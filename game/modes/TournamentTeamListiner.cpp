/*
 * Lets the player take one of a level's two teams and gives the other to the computer. A side
 * button sends its number as a message; the choice then goes to the game state, to the stored team
 * numbers and to the marks. SetSelectedBG does that much alone, while teamSelected builds on it
 * and also sets the game mode, the kit materials and the numbers the kit and line-up screens read.
 */
#include "game/modes/TournamentTeamListiner.h"

#include "game/core/GameConstants.h"
#include "game/modes/TeamChoiceKeys.h"
#include "game/modes/TeamScreenControls.h"

using namespace TeamScreenControls;
using MS = MenuManger::MenuState;

namespace {
// The player's and the computer's team numbers for side `i`.
std::pair<int, int> sides(const MenuManger& mm, int i) {
    // Any number but 1 means the second side. With teams 3 and 5, side 1 gives {3, 5} and side 2
    // gives {5, 3}.
    return i == 1 ? std::pair{mm.selectedTeam1, mm.selectedTeam2} : std::pair{mm.selectedTeam2, mm.selectedTeam1};
}
} // namespace

void TournamentTeamListiner::Awake() {
    // Wraps a pick method as a message handler. The method pointer is captured by value because
    // the handler outlives this call; a message without a number is logged and changes nothing.
    auto side = [this](void (TournamentTeamListiner::*pick)(int)) {
        return [this, pick](const engine::MessageArg& arg) {
            if (auto i = MessageArgs::integer(arg))
                (this->*pick)(*i);
            else
                logger()->warn("a side button of '{}' passes no side number", gameObject().path());
        };
    };
    exposeMessage("SetSelectedBG", side(&TournamentTeamListiner::SetSelectedBG));
    exposeMessage("teamSelected", side(&TournamentTeamListiner::teamSelected));
    exposeMessage("btn_next", [this] { btn_next(); });
    exposeMessage("btn_back", [this] { btn_back(); });
}

// Lights the first mark without choosing that side: teams and store stay untouched. Since refresh
// hides both marks, the mark remains only if no refresh follows.
void TournamentTeamListiner::OnEnable() {
    if (selected1) selected1->SetActive(true);
}

void TournamentTeamListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    auto show = [&](engine::Image* flag, engine::Text* name, int i) {
        const Team* team = teamAt(mm->currentTeamList, i);
        if (!team) logger()->warn("the level's team {} is not in the team list", i);
        setSprite(flag, team ? team->icon : "");
        setText(name, team ? team->shortName : "---");
    };
    show(flag1, team1, mm->selectedTeam1);
    show(flag2, team2, mm->selectedTeam2);
    if (selected1) selected1->SetActive(false);
    if (selected2) selected2->SetActive(false);
}

void TournamentTeamListiner::SetSelectedBG(int i) {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const auto [mine, theirs] = sides(*mm, i);
    // A number the list lacks keeps the team the game had, so the match still has both sides.
    if (Team* t = teamAt(mm->currentTeamList, mine)) mm->MyTeam = t;
    // Points at the list's own entry rather than a copy, so the list must stay in place while the
    // game state uses the pointer.
    if (Team* t = teamAt(mm->currentTeamList, theirs)) mm->EnemyTeam = t;
    GameConstants::saveMySelectedTeam(mine);
    GameConstants::saveEnemySelectedTeam(theirs);
    if (selected1) selected1->SetActive(i == 1);
    if (selected2) selected2->SetActive(i != 1);
}

void TournamentTeamListiner::teamSelected(int i) {
    SetSelectedBG(i);
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const auto [mine, theirs] = sides(*mm, i);
    mm->mode = MenuManger::GAMEMODE::LEVELS_BAT;
    // A team without a kit texture leaves the material with the one it had.
    dressKit(mm->mykit, *mm, mine);
    dressKit(mm->enemykit, *mm, theirs);
    TeamChoiceKeys::saveSelectedTeam(mine);
    TeamChoiceKeys::saveSelectedEnemy(theirs);
}

// Only changes the screen; the mode, kits and teams come from teamSelected.
void TournamentTeamListiner::btn_next() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::KITSELECTION);
}

void TournamentTeamListiner::btn_back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::CHALLANGE);
}
