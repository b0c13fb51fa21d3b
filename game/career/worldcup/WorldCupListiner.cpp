/*
 * Shows the cup's fixtures and sets up the match the player goes on to. refresh brings the stored
 * progress into the menu state and redraws the rows from it. next reads the progress again and
 * takes one of two ways: a group match sets teams, kits and mode and leads to kit selection, while
 * from the semi-final on the cup is either reset or continued at ENRSELECTION. Both ways to a
 * match pass through chooseFixture, which has to run before the fixture is looked up by
 * currentLevel.
 */
#include "game/career/worldcup/WorldCupListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/menu/MainMenuListiner.h"

using engine::GameObject;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
auto logger() { return engine::Log::get("menu"); }

constexpr float kBannerRecheckSeconds = 1.0f;

GameObject* childOf(GameObject* row, int i) {
    if (!row || row->transform().childCount() <= i) return nullptr;
    return &row->transform().GetChild(i)->gameObject();
}

// A missing object, component or team leaves the old picture in place; setName does the same for
// text.
void setIcon(GameObject* object, const Team* team) {
    auto* img = object ? object->GetComponent<engine::Image>() : nullptr;
    if (img && team) img->sprite = engine::Texture::named(team->icon);
}

void setName(GameObject* object, const Team* team) {
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    if (text && team) text->text = team->shortName;
}

Team* teamAt(MenuManger& mm, int number) {
    std::vector<Team>* list = mm.currentTeamList;
    if (!list || number < 0 || number >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(number)];
}

// Logs a number outside the table and gives null, so callers have to test the result.
const Levels* fixtureAt(const MenuManger& mm, int match) {
    if (match < 0 || match >= static_cast<int>(mm.worldcupLevels.size())) {
        logger()->error("World Cup match {} is not in the fixture table of {}", match, mm.worldcupLevels.size());
        return nullptr;
    }
    return &mm.worldcupLevels[static_cast<size_t>(match)];
}
} // namespace

void WorldCupListiner::Awake() {
    exposeMessage("next", [this] { next(); });
    exposeMessage("back", [this] { back(); });
}

void WorldCupListiner::OnEnable() {
    // A native ad may still be loading when the list comes up: hide it again once it has.
    hideBanner();
    Invoke(&WorldCupListiner::hideBanner, kBannerRecheckSeconds);
}

void WorldCupListiner::hideBanner() { engine::Services::ads().hideNativeBanner(); }

int WorldCupListiner::groupWins() {
    int wins = 0;
    // Stops before the semi-final, so a knockout win cannot make up for a missing group win. The
    // flag read here is the one that picks tick or cross in refresh.
    for (int n = 1; n < kSemiFinal; ++n)
        if (GameConstants::isworldcuplevelUnlock(n)) ++wins;
    return wins;
}

std::string WorldCupListiner::qualificationText(int current, int wins) {
    if (current < kSemiFinal) return "Win 5 matches to qualify for semi finals";
    // Tested before the later stages, so with 4 group wins this text shows at 10, 11 and 12 alike;
    // with 5 the stage decides.
    if (wins < kWinsToQualify) return "You didn't qualify for the semi final \n Go next to reset the league";
    if (current == kSemiFinal) return "You have qualified for the semi-final";
    if (current == kFinal) return "You have qualified for the final match";
    if (current == kCupWon) return "You won the league \n Go next to reset the league";
    return "You have qualified for the final match";
}

void WorldCupListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    // Without the menu there is no team list or fixture table to draw from, so the screen stays as
    // it was.
    if (!mm) return;
    // A count past the won cup (an old or edited store) is the won cup.
    if (GameConstants::getworldcupCurrentLevel() > kCupWon) GameConstants::saveworldcupCurrentLevel(kCupWon);
    // Read after the clamp above, so the rest of the refresh sees at most kCupWon.
    const int current = GameConstants::getworldcupCurrentLevel();
    mm->currentLevel = current;

    if (const Levels* fixture = fixtureAt(*mm, current)) {
        const Team* mine = teamAt(*mm, fixture->Team1number);
        const Team* theirs = teamAt(*mm, fixture->Team2number);
        if (team1flag && mine) team1flag->sprite = engine::Texture::named(mine->icon);
        if (team2flag && theirs) team2flag->sprite = engine::Texture::named(theirs->icon);
        if (team1name && mine) team1name->text = mine->shortName;
        if (team2name && theirs) team2name->text = theirs->shortName;
    }

    for (size_t n = 0; n < rows.size(); ++n) {
        GameObject* row = rows[n];
        const int match = static_cast<int>(n);
        // Cleared on each row and set again below for the current match, so a mark from an earlier
        // refresh does not linger.
        setActive(childOf(row, kRowMark), false);
        if (n < mm->worldcupLevels.size()) {
            const Levels& fixture = mm->worldcupLevels[n];
            setIcon(childOf(row, kRowMyIcon), teamAt(*mm, fixture.Team1number));
            setName(childOf(row, kRowMyName), teamAt(*mm, fixture.Team1number));
            setIcon(childOf(row, kRowEnemyIcon), teamAt(*mm, fixture.Team2number));
            setName(childOf(row, kRowEnemyName), teamAt(*mm, fixture.Team2number));
        }
        if (match == current) setActive(childOf(row, kRowMark), true);
        GameObject* result = childOf(row, kRowResult);
        // With match 4 current, rows 0 to 3 show a tick or cross and rows from 4 on show none.
        if (match >= current) {
            setActive(result, false);
        } else {
            setActive(result, true);
            if (auto* img = result ? result->GetComponent<engine::Image>() : nullptr)
                img->sprite = GameConstants::isworldcuplevelUnlock(match) ? tick : cross;
        }
    }

    if (description) description->text = qualificationText(current, groupWins());
    // From the semi-final on this also takes off the mark the loop has just set, leaving no row
    // marked.
    if (current >= kSemiFinal)
        for (GameObject* row : rows) setActive(childOf(row, kRowMark), false);
}

void WorldCupListiner::chooseFixture(int current) {
    // Dereferenced without a test: next, the caller, has already checked that the menu exists.
    MenuManger& mm = *MenuManger::instancee;
    const Levels* fixture = fixtureAt(mm, current);
    // Leaves both the menu state and the store untouched when the number has no fixture.
    if (!fixture) return;
    mm.selectedTeam1 = fixture->Team1number;
    mm.selectedTeam2 = fixture->Team2number;
    mm.challangeno = mm.currentLevel = current;
    // The player's side is stored from the saved cup choice, the opponent from the fixture. For a
    // group match next then overwrites both.
    GameConstants::saveMySelectedTeam(GameConstants::getMyWorldCupSelectedTeam());
    GameConstants::saveEnemySelectedTeam(fixture->Team2number);
}

void WorldCupListiner::next() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const int current = GameConstants::getworldcupCurrentLevel();
    MS target = MS::KITSELECTION;
    if (current < kSemiFinal) {
        chooseFixture(current);
        // currentLevel was set by chooseFixture just above, so this finds the same fixture again.
        const Levels* fixture = fixtureAt(*mm, mm->currentLevel);
        if (!fixture) return;
        // The player's side bats first in a batting fixture and bowls in a bowling one.
        const bool bowls = fixture->type == Levels::LEVELTYPE::BALL;
        mm->mode = bowls ? GM::LEVELS_BALL : GM::LEVELS_BAT;
        // In a bowling fixture the sides swap: with Team1number 3 and Team2number 7, m is 7 and e
        // is 3; in a batting one m is 3 and e is 7.
        const int m = bowls ? mm->selectedTeam2 : mm->selectedTeam1;
        const int e = bowls ? mm->selectedTeam1 : mm->selectedTeam2;
        if (Team* mine = teamAt(*mm, m)) mm->MyTeam = mine;
        if (Team* theirs = teamAt(*mm, e)) mm->EnemyTeam = theirs;
        // Replaces what chooseFixture stored, so that the saved sides follow the swap.
        GameConstants::saveMySelectedTeam(m);
        GameConstants::saveEnemySelectedTeam(e);
        auto kitOf = [&](int team) {
            // A team number without a kit texture gives null instead of reading past the list.
            return team >= 0 && team < static_cast<int>(mm->allKitsTextures.size())
                       ? mm->allKitsTextures[static_cast<size_t>(team)]
                       : nullptr;
        };
        if (mm->mykit) mm->mykit->mainTexture = kitOf(m);
        if (mm->enemykit) mm->enemykit->mainTexture = kitOf(e);
        engine::PlayerPrefs::SetInt("SelectedTeam", m);
        engine::PlayerPrefs::SetInt("SelectedEnemy", e);
    } else {
        // Counts trips through this branch without overflowing and sets one flag per count: a
        // stored 4 becomes 5 and sets "Mode5". Both are written before CheckUnlocking is called.
        const int modes = GameConstants::addSaturated(engine::PlayerPrefs::GetInt("ModeCounter", 0), 1);
        engine::PlayerPrefs::SetInt("ModeCounter", modes);
        engine::PlayerPrefs::SetInt("Mode" + std::to_string(modes), 1);
        if (MainMenuListiner* menu = MainMenuListiner::instance) menu->CheckUnlocking();
        if (groupWins() < kWinsToQualify || current == kCupWon) {
            // Out of the cup, or the cup won: a new one starts from the first match.
            if (MainMenuListiner* menu = MainMenuListiner::instance)
                menu->resetLeague();
            else
                logger()->error("no main menu to reset the World Cup");
            // The progress is read again from the store, so the rows show the state after the
            // reset; the early return keeps the player on this screen.
            refresh();
            return;
        }
        // Only 10 and 11 get this far with enough wins, since 12 has been handled by the reset
        // above.
        chooseFixture(current);
        const Levels* fixture = fixtureAt(*mm, mm->currentLevel);
        // Falls back to batting when there is no fixture.
        mm->mode = fixture && fixture->type == Levels::LEVELTYPE::BALL ? GM::LEVELS_BALL : GM::LEVELS_BAT;
        target = MS::ENRSELECTION;
    }
    // Both ways to a match meet here, after the chosen sides are saved and before the next screen
    // comes up.
    mm->setLeague(GameConstants::getLeague());
    mm->setEnemyLeague(GameConstants::getEnemyLeague());
    mm->changeState(target);
}

void WorldCupListiner::back() {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MS::MAINMENU);
}
