/*
 * Shows the player team's home and away kits on a preview figure and passes the chosen shirts to
 * the line-up. refresh sets up the team list, the name and the card, then selects the home kit
 * through onClicker. onClicker previews either kit but hands out the away shirts only when they
 * are owned, and otherwise shows the unlock control. Leaving by onNext or onback puts the card
 * away first. A separate pair of team messages stores the "Kit" number and moves the markers.
 */
#include "game/kits/CustumKitSelectionListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"

using GM = MenuManger::GAMEMODE;

namespace {
constexpr float kPickedScale = 1.3f;

// Kit `k` (0 home, 1 away) of entry `team` of the current team list, if it has one.
const KIT* kitOfTeam(const MenuManger& mm, int team, size_t k) {
    const std::vector<Team>* list = mm.currentTeamList;
    if (!list || team < 0 || static_cast<size_t>(team) >= list->size()) return nullptr;
    const Team& t = (*list)[static_cast<size_t>(team)];
    return k < t.kits.size() ? &t.kits[k] : nullptr;
}
} // namespace

void CustumKitSelectionListiner::Awake() {
    // The base registers the messages shared by the home/away panels; without this call they would
    // not be exposed for this one.
    HomeAwayKits::Awake();
    // Builds a handler from a member function so both team messages share one check: an argument
    // that is not an int is logged and the click has no effect.
    auto teamArg = [this](void (CustumKitSelectionListiner::*op)(int)) {
        return [this, op](const engine::MessageArg& a) {
            if (const int* i = std::get_if<int>(&a))
                (this->*op)(*i);
            else
                engine::Log::get("kits")->error("{}: a team button needs its team number", gameObject().path());
        };
    };
    exposeMessage("onMyTeamClick", teamArg(&CustumKitSelectionListiner::onMyTeamClick));
    exposeMessage("onMyTeamClickTemp", teamArg(&CustumKitSelectionListiner::onMyTeamClickTemp));
}

void CustumKitSelectionListiner::refresh() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    mm->useWorldCupTeams();
    mm->refreshScorecard();
    if (myteamname) myteamname->text = mm->MyTeam ? mm->MyTeam->name : "---";
    const int t = team();
    for (size_t i = 0; i < myteams.size(); ++i)
        if (engine::Button* b = myteams[i])
            b->transform().localScale =
                static_cast<int>(i) == t ? engine::Vector3{kPickedScale, kPickedScale, 1.0f} : engine::Vector3::one();
    setActive(unlock, false);
    showTeam(t);
    // Starts each refresh on the home kit, so a previously viewed away kit does not stay selected.
    onClicker(0);
    if (mm->higherMode == GM::WORLDCUP) GameConstants::saveMyWorldCupSelectedTeam(t);
}

void CustumKitSelectionListiner::onClicker(int i) {
    const MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const int t = team();
    // Any number other than 0 means away, here and in the highlights below.
    const KIT* kit = kitOfTeam(*mm, t, i == 0 ? 0 : 1);
    if (kit) {
        if (previewkit) previewkit->mainTexture = engine::Texture::named(kit->kit);
        if (previewDress) previewDress->mainTexture = engine::Texture::named(kit->dress);
    }
    setActive(homeSelected, i == 0);
    setActive(awaySelected, i != 0);
    if (i == 0) {
        setActive(unlock, false);
        giveShirts(kitOf(homekits, t));
        return;
    }
    // A locked away kit is still previewed above, but the line-up keeps its former shirts until
    // unlockkit has been paid for.
    if (awayOwned(t))
        giveShirts(kitOf(awaykits, t));
    else
        setActive(unlock, true);
}

void CustumKitSelectionListiner::onNext() {
    putAway();
    if (chooser) chooser->onNextForCustomPanel();
}

void CustumKitSelectionListiner::onback() {
    putAway();
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::MAINMENU);
}

void CustumKitSelectionListiner::markTeam(int i) {
    for (size_t b = 0; b < allButtons.size(); ++b) {
        engine::Transform* marker = allButtons[b] ? allButtons[b]->transform().Find("Selected") : nullptr;
        // Switches every marker by comparison, so the old one goes off as the new one comes on.
        // Buttons without a "Selected" child are passed over.
        if (marker) marker->gameObject().SetActive(static_cast<int>(b) == i);
    }
}

void CustumKitSelectionListiner::onMyTeamClick(int i) {
    engine::PlayerPrefs::SetInt("Kit", i);
    markTeam(i);
}

// Does what onMyTeamClick does, and also dresses the shared kit material and saves the team as the
// player's. An index outside the textures skips only the material; both values are still stored.
void CustumKitSelectionListiner::onMyTeamClickTemp(int i) {
    MenuManger* mm = MenuManger::instancee;
    if (mm && mm->mykit && i >= 0 && static_cast<size_t>(i) < mm->allKitsTextures.size())
        mm->mykit->mainTexture = mm->allKitsTextures[static_cast<size_t>(i)];
    engine::PlayerPrefs::SetInt("Kit", i);
    markTeam(i);
    GameConstants::saveMySelectedTeam(i);
}
