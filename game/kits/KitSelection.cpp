/*
 * Runs the kit chooser: it shows the kits of the stored team, records the player's pick, unlocks
 * kits for coins or a rewarded video and leads on to other screens. The lasting state is in
 * PlayerPrefs, so the handlers read the current team from there each time instead of keeping it.
 * Showing the panel first creates missing keys and then redraws locks, pictures, materials and
 * counters from them. A video unlock takes two steps: WatchRewardedAd notes the kit in _index, and
 * GaveRewardToUser unlocks the kit noted there.
 */
#include "game/kits/KitSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitDressing.h"
#include "game/lineup/UiPlayerNameListMenu.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/presentation/PanelAds.h"

#include <string>

using engine::GameObject;
using engine::PlayerPrefs;
using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }

// Gives team 1 when none is stored. The stored number is not checked here; kitOf does that when
// the number is used.
int selectedTeam() { return PlayerPrefs::GetInt("SelectedTeam", 1); }

// Null for a missing button or child, which setActive ignores, so a button without one of the
// overlays is simply passed over.
GameObject* childNamed(engine::Button* b, const char* name) {
    if (!b) return nullptr;
    engine::Transform* t = b->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void setActive(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void go(MS target) {
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(target);
}
} // namespace

void KitSelection::Awake() {
    for (size_t i = 0; i < allButtons.size(); ++i)
        if (engine::Button* b = allButtons[i]) {
            const int index = static_cast<int>(i);
            // The number is captured by value, so each button keeps its own after the loop has
            // moved on.
            b->onClick.push_back([this, index] { SelectedKitNow(index); });
        }
    exposeMessage("BuyButtonPressed", [this](const engine::MessageArg& a) {
        // A message whose argument is not an int is ignored.
        if (const int* i = std::get_if<int>(&a)) BuyButtonPressed(*i);
    });
    exposeMessage("WatchRewardedAd", [this](const engine::MessageArg& a) {
        if (const int* i = std::get_if<int>(&a)) WatchRewardedAd(*i);
    });
    exposeMessage("onback", [this] { onback(); });
    exposeMessage("onNext", [this] { onNext(); });
    exposeMessage("onbackTEmp", [this] { onbackTEmp(); });
    exposeMessage("onbackForCustomPanel", [this] { onbackForCustomPanel(); });
    exposeMessage("onNextForCustomPanel", [this] { onNextForCustomPanel(); });
}

void KitSelection::OnEnable() {
    // Looked up at each showing until it is found, then kept. It comes before PrefsInitializing
    // because ChangeMaterial there hands the kit's icon to the line-up list.
    if (!UPNLM)
        if (MenuManger* mm = MenuManger::instancee; mm && mm->PlayerLineUpPanel)
            UPNLM = mm->PlayerLineUpPanel->GetComponent<UiPlayerNameListMenu>();
    PrefsInitializing();
}

// Null for a team or kit number outside the table, so stored numbers can be passed in as they are.
// The pointer leads into MyTeamInfo and holds only as long as that vector is not changed.
const KitSelection::Team::Data* KitSelection::kitOf(int team, int kit) const {
    if (team < 0 || team >= static_cast<int>(MyTeamInfo.size())) return nullptr;
    const auto& kits = MyTeamInfo[static_cast<size_t>(team)].MyTeamInfo;
    return kit >= 0 && kit < static_cast<int>(kits.size()) ? &kits[static_cast<size_t>(kit)] : nullptr;
}

// A teamName "ABC" with kitInfo "away" gives "KitABCaway". An unknown kit gives an empty string,
// which must be tested for before it is used as a key.
std::string KitSelection::kitKey(int team, int kit) const {
    const Team::Data* d = kitOf(team, kit);
    return d ? "Kit" + MyTeamInfo[static_cast<size_t>(team)].teamName + d->kitInfo : std::string();
}

void KitSelection::PrefsInitializing() {
    // Only absent keys are written, here and below, so counters, choices and unlocked kits survive
    // each showing of the panel.
    for (int t = kFirstTeam; t <= kLastTeam; ++t)
        if (!PlayerPrefs::HasKey(key("RewardForKit", t))) PlayerPrefs::SetInt(key("RewardForKit", t), 0);
    for (int t = kFirstTeam; t <= kLastTeam; ++t)
        if (!PlayerPrefs::HasKey(key("SelectedKitNow", t))) PlayerPrefs::SetInt(key("SelectedKitNow", t), 0);
    const int shown = selectedTeam();
    // Besides creating the thirty unlock keys, each pass redraws the locks of the shown team. For
    // team 5 on a first run, kit 0 looks locked while t is 1 to 4, because its key does not exist
    // yet, and opens at t = 5; the last pass sees all the keys and leaves the right state.
    for (int t = kFirstTeam; t <= kLastTeam; ++t)
        for (int k = 0; k < kKits; ++k) {
            const std::string owned = kitKey(t, k);
            if (!owned.empty() && !PlayerPrefs::HasKey(owned)) PlayerPrefs::SetInt(owned, k == 0 ? 1 : 0);
            const std::string current = kitKey(shown, k);
            CheckIsKitLocked(k, current.empty() ? 0 : PlayerPrefs::GetInt(current, 0));
        }
    SetUpShowImages();
    ChangeMaterial(PlayerPrefs::GetInt(key("SelectedKitNow", shown), 0));
    ShowValues();
    PlayerPrefs::Save();
}

void KitSelection::SetUpShowImages() {
    const int t = selectedTeam();
    for (size_t k = 0; k < allKitsImagesToShow.size(); ++k)
        if (const Team::Data* d = kitOf(t, static_cast<int>(k)); d && allKitsImagesToShow[k])
            allKitsImagesToShow[k]->sprite = d->icon;
}

void KitSelection::SelectedKitNow(int index) {
    // Stored before ChangeMaterial, which takes the kit to wear from this key and not from its
    // argument. Ownership is not looked at here: CheckIsKitLocked makes the button of a locked kit
    // not interactable.
    PlayerPrefs::SetInt(key("SelectedKitNow", selectedTeam()), index);
    ChangeMaterial(PlayerPrefs::GetInt(key("SelectedKitNow", selectedTeam()), 0));
    PlayerPrefs::Save();
}

void KitSelection::ChangeMaterial(int index) {
    const int t = selectedTeam();
    const int chosen = PlayerPrefs::GetInt(key("SelectedKitNow", t), 0);
    const Team::Data* d = kitOf(t, chosen);
    // A stored number outside the table is logged, and the materials and line-up shirts stay as
    // they were; the marker and "IsHomeKit" still follow index.
    if (!d) {
        engine::Log::get("kits")->error("team {} has no kit {} (SelectedTeam, SelectedKitNow{})", t, chosen, t);
    } else if (MenuManger* mm = MenuManger::instancee) {
        KitDressing::put(mm->mykit.get(), d->allSprites);
        KitDressing::put(mm->mydress.get(), d->dress);
    }
    if (index >= 0 && index < kKits) SelectedImage(index);
    if (UPNLM && d) UPNLM->ChangeKit(d->icon);
    // Despite its name the key holds the kit number: 0 for the home kit, 1 or 2 for the others.
    PlayerPrefs::SetInt("IsHomeKit", index);
}

// prefValue is the value of the kit's unlock key: 0 locks the button and shows both overlays,
// anything else opens it. _index takes the number even when there is no such button.
void KitSelection::CheckIsKitLocked(int index, int prefValue) {
    _index = index;
    engine::Button* b =
        index >= 0 && index < static_cast<int>(allButtons.size()) ? allButtons[static_cast<size_t>(index)] : nullptr;
    if (!b) return;
    b->interactable = prefValue != 0;
    setActive(childNamed(b, "Lock"), prefValue == 0);
    setActive(childNamed(b, "LockInfo"), prefValue == 0);
}

void KitSelection::SelectedImage(int index) {
    // Goes through all the buttons so that the old marker is cleared; an index that fits no button
    // clears them all.
    for (size_t i = 0; i < allButtons.size(); ++i)
        setActive(childNamed(allButtons[i], "Selected"), static_cast<int>(i) == index);
}

void KitSelection::BuyButtonPressed(int index) {
    _index = index;
    const int t = selectedTeam();
    const Team::Data* d = kitOf(t, index);
    MenuManger* mm = MenuManger::instancee;
    if (!d || !mm) return;
    // The kit's own price is the balance needed: at a price of 40, 39 coins open the panel for
    // missing coins and 40 go through.
    if (GameConstants::getCoin() < d->PriceToUnlock) {
        // Over the kit panel; its close returns here.
        mm->coinbackstate = mm->state;
        if (GameObject* panel = mm->NotEnoughCoinPanel) {
            panel->transform().SetAsLastSibling(); // drawn, and pressed, over the kits
            panel->SetActive(true);
        }
        return;
    }
    // The negative amount is a change to the balance, not a new balance.
    GameConstants::saveCoin(-priceForKit);
    PlayerPrefs::SetInt(kitKey(t, index), 1);
    PlayerPrefs::Save();
    // Buying opens the kit but does not put it on; the stored choice stays until the player
    // presses the button.
    CheckIsKitLocked(index, 1);
    ShowValues(index);
}

void KitSelection::WatchRewardedAd(int index) {
    PanelAds::rewarded(MenuManger::REWARD::KIT);
    _index = index;
}

void KitSelection::GaveRewardToUser() {
    const int t = selectedTeam();
    const std::string counter = key("RewardForKit", t);
    // The counter belongs to the team and not to a single kit, so rewards for any of its kits add
    // up in it.
    PlayerPrefs::SetInt(counter, PlayerPrefs::GetInt(counter, 0) + 1);
    if (const std::string owned = kitKey(t, _index); !owned.empty()) PlayerPrefs::SetInt(owned, 1);
    PlayerPrefs::Save();
    CheckIsKitLocked(_index, 1);
    ShowValues();
}

void KitSelection::ShowValues(int) {
    // Both texts are read afresh from stored values, so this has to follow any change to them.
    // With 1 reward counted and 3 required, the counter reads "1 / 3".
    if (coinText) coinText->text = std::to_string(GameConstants::getCoin());
    if (counterTxt)
        counterTxt->text = std::to_string(PlayerPrefs::GetInt(key("RewardForKit", selectedTeam()), 0)) + " / " +
                           std::to_string(requiredAdsToUnlock);
}

void KitSelection::onback() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    // Back leads to the screen each mode was entered from; a mode not listed returns to the state
    // held in prev.
    switch (mm->mode) {
    case GM::OFF: mm->changeState(MS::MAINMENU); break;
    case GM::LEVELS_BAT:
    case GM::LEVELS_BALL: mm->changeState(MS::CHALLANGE); break;
    case GM::BEAT: mm->changeState(MS::BESTSELECTION); break;
    case GM::WORLDCUP: mm->changeState(MS::WORLDCUPLEVELS); break;
    default: mm->changeState(mm->prev); break;
    }
}

void KitSelection::onNext() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (mm->higherMode == GM::WORLDCUP) mm->changeState(MS::PLAYERLINEUP);
    mm->changeState(mm->mode != GM::OFF ? MS::PLAYERLINEUP : MS::MAINMENU);
}

void KitSelection::onbackTEmp() { go(MS::WORLDCUPLEVELS); }

void KitSelection::onbackForCustomPanel() { go(MS::MAINMENU); }

void KitSelection::onNextForCustomPanel() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (mm->mode == GM::NETPRACTICE) {
        // Only a sequence of 0 is raised to 1, so a player who is further on keeps the place
        // reached.
        if (GameConstants::getSequence() == 0) GameConstants::saveSequence(1);
        AnalyticsManager::Instance()->customEvent("Game Mode", {{"Mode", "Net Practice"}});
        MatchSceneLoader::load(mm->state);
    } else if (mm->higherMode != GM::WORLDCUP) {
        mm->changeState(MS::MAINMENU);
    } else {
        // The levels are set up before the change to the state that shows them.
        mm->setupWorldcupLevels();
        mm->changeState(MS::WORLDCUPLEVELS);
    }
}
