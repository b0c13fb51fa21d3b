/*
 * Draws the challenge cards and turns a press into a match setup. refresh fills the cards from the
 * level table and the stored progress: SetFlags writes the team flags and names, redraw sets
 * locks, labels and result badges, and the list then scrolls to the current level. CLicker reads
 * the state redraw left on the card, so a numbered card without its lock goes to startLevel and
 * one with a video mark asks for a rewarded video. skipLevel moves progress one level on and
 * returns to the challenge state.
 */
#include "game/career/challenges/ChallangeMenuListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/career/levels/LevelSetup.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"
#include "game/menu/MessageArgs.h"
#include "game/presentation/PanelAds.h"

#include <stdexcept>

using engine::GameObject;
using MS = MenuManger::MenuState;

namespace {
auto logger() { return engine::Log::get("menu"); }

// Throws with the card's path when the child is absent, so a layout that does not fit is named in
// the error refresh logs.
GameObject& child(engine::Button& b, int i) {
    if (b.transform().childCount() <= i)
        throw std::runtime_error("challenge card '" + b.gameObject().path() + "' has no child " + std::to_string(i));
    return b.transform().GetChild(i)->gameObject();
}

GameObject& grandChild(engine::Button& b, int i, int j) {
    GameObject& c = child(b, i);
    if (c.transform().childCount() <= j)
        throw std::runtime_error("'" + c.path() + "' has no child " + std::to_string(j));
    return c.transform().GetChild(j)->gameObject();
}

void write(GameObject& o, const std::string& s) {
    if (auto* t = o.GetComponent<engine::Text>()) t->text = s;
}

const Team* teamOf(const MenuManger& mm, int t) {
    if (!mm.currentTeamList || t < 0 || t >= static_cast<int>(mm.currentTeamList->size())) return nullptr;
    return &(*mm.currentTeamList)[static_cast<size_t>(t)];
}

// The flag and short name of a team number, as the untouched team list has them.
const TempTeam* identity(const MenuManger& mm, int t) {
    if (t < 0 || t >= static_cast<int>(mm.tempList.size())) return nullptr;
    return &mm.tempList[static_cast<size_t>(t)];
}
} // namespace

void ChallangeMenuListiner::Awake() {
    // Only cards already in Buttons get a handler. The handler keeps the object, and the level
    // number is read from its name at press time.
    for (engine::Button* b : Buttons) {
        if (!b) continue;
        GameObject* obj = &b->gameObject();
        b->onClick.push_back([this, obj] { CLicker(*obj); });
    }
}

void ChallangeMenuListiner::OnEnable() {
    hideBanner();
    // The second call, one second later, hides a banner that came up after the first.
    Invoke(&ChallangeMenuListiner::hideBanner, 1.0f);
}

void ChallangeMenuListiner::hideBanner() { PanelAds::hideNativeBanner(); }

// Level 1 opens at every launch; the current level's lock is off even before it is unlocked.
bool ChallangeMenuListiner::isOpen(int n) {
    return n == 1 || (n > 1 && (GameConstants::islevelUnlock(n) || n == GameConstants::getCurrentLevel()));
}

void ChallangeMenuListiner::refresh() {
    SetFlags();
    try {
        // One bad card ends the loop: the exception leaves the later cards undrawn, while the
        // scrolling below still runs.
        for (size_t l = 0; l < Buttons.size(); ++l) redraw(l);
    } catch (const std::exception& e) {
        logger()->error("challenge list: {}", e.what());
    }
    const int c = GameConstants::getCurrentLevel();
    // The current level can lie past the last card: skipping the last of 10 cards, numbered 0 to
    // 9, stores 10, and the list then stays where it is.
    if (Scroll && c >= 0 && c < static_cast<int>(Buttons.size()) && Buttons[static_cast<size_t>(c)])
        SnapTo(engine::RectTransform::of(Buttons[static_cast<size_t>(c)]->gameObject()));
}

void ChallangeMenuListiner::redraw(size_t l) {
    MenuManger& mm = *MenuManger::instancee;
    engine::Button* b = Buttons[l];
    if (!b) return;
    if (l >= mm.allLevels.size()) throw std::runtime_error("the challenge table has no level " + std::to_string(l));
    const Levels& level = mm.allLevels[l];
    const int t1 = level.Team1number, t2 = level.Team2number;
    const int c = GameConstants::getCurrentLevel();
    const int li = static_cast<int>(l);
    GameObject& label = grandChild(*b, 0, 0);
    GameObject& current = child(*b, 1);
    GameObject& lock = child(*b, 9);
    GameObject& video = child(*b, 10);
    GameObject& badge = child(*b, 11);
    GameObject& winner = grandChild(*b, 11, 0);

    badge.SetActive(false);
    current.SetActive(true);
    write(child(*b, 8), std::to_string(level.targetScore));
    video.SetActive(false);
    lock.SetActive(true);
    const bool unlocked = GameConstants::islevelUnlock(li);
    if (unlocked) {
        badge.SetActive(true);
        const int w = GameConstants::getMatchWinStatus(li);
        auto* sprite = badge.GetComponent<engine::Image>();
        // A winner that is neither team leaves the badge as it was.
        if (w == 0) {
            if (sprite) sprite->sprite = one;
            write(winner, "INPROGRESS");
        } else if (w == t1) {
            if (sprite) sprite->sprite = one;
            if (const Team* t = teamOf(mm, t1)) write(winner, t->name);
        } else if (w == t2) {
            if (sprite) sprite->sprite = two;
            if (const Team* t = teamOf(mm, t2)) write(winner, t->name);
        }
        lock.SetActive(false);
        write(label, "PLAY");
    } else {
        lock.SetActive(true);
        write(label, "LOCKED");
    }
    if (li == c) {
        write(winner, "???");
        lock.SetActive(false);
        current.SetActive(true);
    } else {
        current.SetActive(false);
    }
    // Only the card right after the current one offers a skip. With the current level at 3 and
    // level 4 still locked, card 4 gets the video mark if a rewarded video is available; card 5
    // just keeps its lock.
    if (li == c + 1 && !unlocked && PanelAds::rewardedAvailable()) {
        write(label, "LOCKED");
        video.SetActive(true);
    }
    b->interactable = true;
}

void ChallangeMenuListiner::SetFlags() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    for (size_t l = 0; l < Buttons.size() && l < mm->allLevels.size(); ++l) {
        engine::Button* b = Buttons[l];
        if (!b || b->transform().childCount() < 5) continue;
        const TempTeam* a = identity(*mm, mm->allLevels[l].Team1number);
        const TempTeam* z = identity(*mm, mm->allLevels[l].Team2number);
        if (auto* i = child(*b, 3).GetComponent<engine::Image>(); i && a) i->sprite = engine::Texture::named(a->icon);
        if (auto* i = child(*b, 4).GetComponent<engine::Image>(); i && z) i->sprite = engine::Texture::named(z->icon);
        if (a) write(grandChild(*b, 2, 0), a->shortName);
        if (z) write(grandChild(*b, 2, 1), z->shortName);
    }
}

void ChallangeMenuListiner::CLicker(GameObject& button) {
    MenuManger* mm = MenuManger::instancee;
    auto* b = button.GetComponent<engine::Button>();
    if (!mm || !b) return;
    const auto n = MessageArgs::decimal(button.name);
    if (!n) logger()->error("challenge card '{}' carries no level number", button.path());
    // The lock's visibility decides, as redraw last set it. A name without a number cannot start a
    // level.
    if (n && !child(*b, 9).activeSelf()) {
        startLevel(*n);
    } else if (child(*b, 10).activeSelf()) {
        PanelAds::rewarded(MenuManger::REWARD::UNLOCKLEVEL);
    }
    // Comes after startLevel, which may just have stored a new challangeno. With challangeno 7 and
    // ModeCounter 2, the counter becomes 3 and Mode3 is set to 1.
    if (mm->challangeno >= 6) {
        const int modes = engine::PlayerPrefs::GetInt("ModeCounter", 0) + 1;
        engine::PlayerPrefs::SetInt("ModeCounter", modes);
        engine::PlayerPrefs::SetInt("Mode" + std::to_string(modes), 1);
    }
}

bool ChallangeMenuListiner::startLevel(int n) {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return false;
    // Nothing in the menu state changes unless the table has an entry for n.
    const auto level = LevelSetup::entry(mm->allLevels, n, "the challenge table");
    if (!level) return false;
    mm->selectedTeam1 = level->Team1number;
    mm->selectedTeam2 = level->Team2number;
    // currentLevel must be set before setLevelType, which finds its level by it.
    mm->challangeno = mm->currentLevel = n;
    setLevelType();
    mm->changeState(MS::KITSELECTION);
    return true;
}

void ChallangeMenuListiner::setLevelType() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (const auto level = LevelSetup::entry(mm->allLevels, mm->currentLevel, "the challenge table"))
        LevelSetup::setLevelType(*mm, *level, false);
}

void ChallangeMenuListiner::skipLevel() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    const int c = GameConstants::getCurrentLevel();
    // An undecided match is settled once: both teams gain a match and the first team gets the win.
    // A level that already has a winner is only passed, so its teams are not counted twice.
    if (const auto level = LevelSetup::entry(mm->allLevels, c, "the challenge table");
        level && GameConstants::getMatchWinStatus(c) == 0) {
        GameConstants::AddMatch(level->Team1number);
        GameConstants::AddMatch(level->Team2number);
        GameConstants::saveMatchWinStatus(c, level->Team1number);
    }
    // With level 4 current, level 5 is unlocked and becomes current, even if level 4 has no table
    // entry.
    GameConstants::unlockLevel(c + 1);
    GameConstants::saveCurrentLevel(c + 1);
    AnalyticsManager::Instance()->customEvent("Level Skip", {{"skip", "1"}});
    mm->changeState(MS::CHALLANGE);
}

void ChallangeMenuListiner::SnapTo(engine::RectTransform& target) {
    if (scrollRect) scrollRect->snapTo(target);
}

void ChallangeMenuListiner::wait() {
    MenuManger* mm = MenuManger::instancee;
    auto* kits = mm && mm->kitSelectionPanel ? mm->kitSelectionPanel->GetComponent<KitSelection>() : nullptr;
    if (!kits) return;
    const int team = engine::PlayerPrefs::GetInt("SelectedTeam", 0);
    // The kit is stored per team: SelectedTeam 3 reads SelectedKitNow3, and a team with no stored
    // kit gets 0.
    kits->ChangeMaterial(engine::PlayerPrefs::GetInt("SelectedKitNow" + std::to_string(team), 0));
}
