/*
 * Runs the team carousel as a ring of numbers 1 to 6 around the stored team, and a second ring of
 * leagues 1 to 5. Each arrow works out the next number with wrap-around, has MenuManger set its
 * leagues and player names again, and redraws the centre team and its two neighbours.
 */
#include "game/modes/TeamSelectionListiner.h"

#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/modes/TeamScreenControls.h"

using namespace TeamScreenControls;

void TeamSelectionListiner::Awake() {
    exposeMessage("nextbtn", [this] { nextbtn(); });
    exposeMessage("prevbtn", [this] { prevbtn(); });
    exposeMessage("nextLeague", [this] { nextLeague(); });
    exposeMessage("backLeague", [this] { backLeague(); });
}

// Keeps the neighbours on the ring: 6 has 5 before it and 1 after it, 1 has 6 before it and 2
// after it.
void TeamSelectionListiner::setflag(int i) {
    currentflagNumber = i;
    nextflagNumber = i + 1 > kTeams ? 1 : i + 1;
    prevflagNumber = i < 2 ? kTeams : i - 1;
}

void TeamSelectionListiner::refresh() {
    currnetYeam = GameConstants::getMySelectedTeam();
    setflag(currnetYeam);
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // The team number is used as the list index without an offset, so showing team 6 needs a list
    // of at least seven entries. A missing entry shows "---" and clears the flag.
    auto show = [&](engine::Text* name, engine::Image* flag, int i) {
        const Team* team = teamAt(mm->currentTeamList, i);
        if (!team) logger()->warn("the team list of league {} has no team {}", MenuManger::name(mm->league), i);
        setText(name, team ? team->name : "---");
        setSprite(flag, team ? team->icon : "");
    };
    show(centerName, CenterFlag, currentflagNumber);
    show(nextName, nextFlag, nextflagNumber);
    show(perName, prevFlag, prevflagNumber);
    setText(leagueName, MenuManger::name(mm->league));
}

void TeamSelectionListiner::reapplyLeagues() {
    if (MenuManger* mm = MenuManger::instancee) {
        mm->setLeague(GameConstants::getLeague());
        mm->setEnemyLeague(GameConstants::getEnemyLeague());
        mm->setPlayerNames();
    }
}

// The names are set last, once both sides have their league.
void TeamSelectionListiner::applyLeague(int league, bool enemyFirst) {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Both sides play from the same list.
    if (enemyFirst) mm->setEnemyLeague(league);
    mm->setLeague(league);
    if (!enemyFirst) mm->setEnemyLeague(league);
    mm->setPlayerNames();
}

void TeamSelectionListiner::nextbtn() {
    const int team = GameConstants::getMySelectedTeam();
    GameConstants::saveMySelectedTeam(team >= kTeams ? 1 : team + 1);
    // Follows the save, since the leagues pick the teams again from the stored number.
    reapplyLeagues();
    refresh();
}

void TeamSelectionListiner::prevbtn() {
    const int team = GameConstants::getMySelectedTeam();
    // Stepping back from 1 gives 0, which wraps to 6.
    GameConstants::saveMySelectedTeam(team - 1 <= 0 ? kTeams : team - 1);
    refresh();
    reapplyLeagues();
}

void TeamSelectionListiner::nextLeague() {
    // Counts from the stored league, but hands the new one to MenuManger and saves nothing itself.
    // After 5 comes 1.
    const int league = GameConstants::getLeague() + 1;
    applyLeague(league > kLeagues ? 1 : league, false);
    refresh();
}

void TeamSelectionListiner::backLeague() {
    // Below 1 the ring continues at 5.
    const int league = GameConstants::getLeague() - 1;
    applyLeague(league <= 0 ? kLeagues : league, true);
    refresh();
}
