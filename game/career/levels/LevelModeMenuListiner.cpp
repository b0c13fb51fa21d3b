/*
 * Draws the level map from the stored count of open levels and turns presses into a match or a
 * warm-up. A press is resolved to a level number through object names, choose records that level's
 * teams and mode in the menu manager, and only then is a scene requested. The scene gets no
 * argument: the choice travels in MenuManger's fields. Awake binds handlers to the buttons present
 * at that moment, so one added to levelButtons later would not respond.
 */
#include "game/career/levels/LevelModeMenuListiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/activity/ActivityManager.h"
#include "game/career/levels/LevelSetup.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitSelection.h"
#include "game/menu/MatchSceneLoader.h"
#include "game/menu/MessageArgs.h"
#include "game/presentation/PanelAds.h"

using engine::GameObject;

namespace {
auto logger() { return engine::Log::get("menu"); }

// Null covers both a missing button and one with too few children, which lets callers ask for
// optional children such as the warm-up at 5.
GameObject* child(engine::Button* b, int i) {
    if (!b || b->transform().childCount() <= i) return nullptr;
    return &b->transform().GetChild(i)->gameObject();
}

void show(engine::Button* b, int i, bool on) {
    if (GameObject* c = child(b, i)) c->SetActive(on);
}

void label(engine::Button* b, const char* text) {
    GameObject* holder = child(b, 0);
    if (!holder || holder->transform().childCount() == 0) return;
    if (auto* t = holder->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) t->text = text;
}

// The level a button or its warm-up button stands for: the level button's own name.
std::optional<int> levelOf(GameObject& pressed) {
    // A name that is not a number means an inner button was pressed, so the search moves up one
    // parent: "Warmup" under "7" gives 7. It climbs a single step, so the warm-up button must stay
    // a direct child of its level button.
    GameObject* button = &pressed;
    if (!MessageArgs::decimal(button->name) && button->transform().parent())
        button = &button->transform().parent()->gameObject();
    auto n = MessageArgs::decimal(button->name);
    if (!n) logger()->error("level button '{}' carries no level number", pressed.path());
    return n;
}
} // namespace

void LevelModeMenuListiner::Awake() {
    for (engine::Button* b : levelButtons) {
        if (!b) continue;
        GameObject* obj = &b->gameObject();
        // The handler keeps the object, not the loop index, and the level is read from the
        // object's name when pressed. The name therefore decides which level starts, whatever the
        // button's place in the list.
        b->onClick.push_back([this, obj] { CLicker(*obj); });
        if (GameObject* warm = child(b, 5))
            if (auto* wb = warm->GetComponent<engine::Button>())
                wb->onClick.push_back([this, warm] { PlayActivity(*warm); });
    }
}

void LevelModeMenuListiner::OnEnable() {
    // Hidden at once and again after a delay, so a banner that appears just after the panel opens
    // is dealt with too.
    hideBanner();
    Invoke(&LevelModeMenuListiner::hideBanner, 1.2f);
}

void LevelModeMenuListiner::hideBanner() { PanelAds::hideNativeBanner(); }

bool LevelModeMenuListiner::isOpen(int n) { return n >= 1 && n <= GameConstants::GetLevelMapPref(); }

void LevelModeMenuListiner::Refresh() {
    const int p = GameConstants::GetLevelMapPref();
    // With p = 3, indices 0 and 1 are open and show the won tick, index 2 is open and shows the
    // current mark, and index 3 onwards is locked. As index k is level k + 1, k < p is the same
    // rule as isOpen.
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        engine::Button* b = levelButtons[i];
        if (!b) continue;
        const int k = static_cast<int>(i);
        const bool open = k < p;
        b->interactable = open;
        show(b, 3, false);
        show(b, 4, false);
        show(b, 1, open && k == p - 1);
        // Every open level below the highest has been won.
        show(b, 2, open && k < p - 1);
        show(b, 5, open);
        label(b, open ? "PLAY" : "LOCKED");
    }
    // p may be 0 or exceed the number of buttons; then there is no current button to scroll to,
    // and these tests also keep the index p - 1 within the list.
    if (Scroll && p >= 1 && p <= static_cast<int>(levelButtons.size()) && levelButtons[static_cast<size_t>(p - 1)])
        SnapTo(engine::RectTransform::of(levelButtons[static_cast<size_t>(p - 1)]->gameObject()));
    hideBanner();
}

// The team numbers and currentLevel must be stored before setLevelType runs, because it looks the
// level up again by currentLevel and takes the sides from the stored team numbers. On failure
// nothing in the menu manager is changed.
bool LevelModeMenuListiner::choose(int n) {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return false;
    const auto level = LevelSetup::entry(mm->levelMapMode, n, "the level map");
    // The lookup accepts 0 as a valid index, so the map's unplayed entry 0 has to be turned away
    // here.
    if (!level || n < 1) return false;
    mm->selectedTeam1 = level->Team1number;
    mm->selectedTeam2 = level->Team2number;
    mm->challangeno = mm->currentLevel = n;
    setLevelType();
    return true;
}

void LevelModeMenuListiner::setLevelType() {
    MenuManger* mm = MenuManger::instancee;
    if (!mm) return;
    if (const auto level = LevelSetup::entry(mm->levelMapMode, mm->currentLevel, "the level map"))
        LevelSetup::setLevelType(*mm, *level, true);
}

void LevelModeMenuListiner::CLicker(GameObject& button) {
    const auto n = levelOf(button);
    if (n) startLevel(*n);
}

bool LevelModeMenuListiner::startLevel(int n) {
    if (!choose(n)) return false;
    logger()->info("level map: level {} starts", n);
    ActiveScene(MatchSceneLoader::sceneName);
    return true;
}

void LevelModeMenuListiner::PlayActivity(GameObject& button) {
    const auto n = levelOf(button);
    // Choosing comes before the state change, so a press that yields no valid level leaves the
    // menu on the map instead of in LOADING.
    if (!n || !choose(*n)) return;
    ActivityManager::activityCount = -1;
    if (MenuManger* mm = MenuManger::instancee) mm->changeState(MenuManger::MenuState::LOADING);
    ActiveScene("Activity");
}

void LevelModeMenuListiner::ActiveScene(const std::string& name) {
    // The match goes through its loader, which keeps the player in the menu when it cannot load.
    if (name == MatchSceneLoader::sceneName)
        MatchSceneLoader::load(MenuManger::MenuState::LEVELMAPMODE);
    else
        engine::SceneManager::LoadScene(name);
}

void LevelModeMenuListiner::SnapTo(engine::RectTransform& target) {
    if (scrollRect) scrollRect->snapTo(target);
}

// Reapplies the kit stored for the player's team. "SelectedTeam" is the number
// LevelSetup::setLevelType saves, and the kit has one key per team: team 4 reads
// "SelectedKitNow4", with kit 0 when nothing is stored.
void LevelModeMenuListiner::wait() {
    MenuManger* mm = MenuManger::instancee;
    auto* kits = mm && mm->kitSelectionPanel ? mm->kitSelectionPanel->GetComponent<KitSelection>() : nullptr;
    if (!kits) return;
    const int team = engine::PlayerPrefs::GetInt("SelectedTeam", 0);
    kits->ChangeMaterial(engine::PlayerPrefs::GetInt("SelectedKitNow" + std::to_string(team), 0));
}
