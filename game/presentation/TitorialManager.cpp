#include "game/presentation/TitorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/Bowler.h"
#include "game/match/GameManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/LessonTable.h"

using S = TitorialManager::TitiralState;

namespace {

// The hand picture and the arrow that show each lesson's swipe; -1 for none.
struct Guidance {
    int hand = -1, arrow = -1;
};
Guidance guidanceFor(S s) {
    const Lesson* l = LessonTable::find(s);
    return l ? Guidance{l->hand, l->arrow} : Guidance{};
}

// The progress bar's step while a lesson runs; 0 for none.
int progressStepFor(S s) {
    const Lesson* l = LessonTable::find(s);
    return l ? l->progress : 0;
}

void showOnlyChild(engine::GameObject* parent, int index) {
    if (!parent) return;
    for (int i = 0; i < parent->transform().childCount(); ++i)
        parent->transform().GetChild(i)->gameObject().SetActive(i == index);
}

void showMatchButtons(bool on) {
    if (MenuManger* mm = MenuManger::instancee) {
        setActive(mm->loftButton, on);
        setActive(mm->itemSelectionButton, on);
    }
}

} // namespace

void TitorialManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void TitorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TitorialManager::Start() {
    if (HudManager* hud = HudManager::instance) {
        titorialText = hud->titorialText;
        hand = hud->hands;
        arrow = hud->arrows;
    }
}

void TitorialManager::Update() {
    // Off, the hand flickers between hidden and shown with no picture: nothing ever shows.
    if (state == S::OFF && hand && hand->activeSelf()) {
        hand->SetActive(false);
        return;
    }
    setActive(hand, true);
    if (const int step = progressStepFor(state); step > 0)
        if (HudManager* hud = HudManager::instance) hud->setupTitoraifill(step);
    // The pictures only while a frozen delivery waits for its stroke.
    const Guidance g = engine::Time::timeScale == 0 ? guidanceFor(state) : Guidance{};
    showGuidance(g.hand, g.arrow);
}

void TitorialManager::LateUpdate() {
    // A lesson's delivery waits for its stroke, so the bar of plain buttons stays away while a
    // lesson runs: its scorecard comes back through the menu's back action, which restarts the
    // clock and would let the frozen ball go on unplayed.
    if (progressStepFor(state) == 0) return;
    if (HudManager* hud = HudManager::instance) setActive(hud->justbuttonHud, false);
}

void TitorialManager::showGuidance(int handIndex, int arrowIndex) {
    showOnlyChild(hand, handIndex);
    showOnlyChild(arrow, arrowIndex);
}

void TitorialManager::setCaption(const char* text, bool background) {
    if (titorialText)
        if (auto* caption = titorialText->GetComponentInChildren<engine::Text>(true)) caption->text = text;
    if (HudManager* hud = HudManager::instance; hud && hud->titorialTextBG)
        if (auto* bg = hud->titorialTextBG->GetComponent<engine::Image>()) bg->setEnabled(background);
}

void TitorialManager::setText() {
    setCaption("", false);
    if (state != S::DONE) return;
    showMatchButtons(true);
    if (HudManager* hud = HudManager::instance) hud->setupTitoraifill(5);
    setCaption("TUTORIAL IS COMPLETD", true);
    Invoke(&TitorialManager::restart, 2.0f);
}

void TitorialManager::restart() {
    HudManager* hud = HudManager::instance;
    if (hud) {
        hud->setupTitoraifill(1);
        setActive(hud->pasuebtn, true);
    }
    showMatchButtons(true);
    state = S::OFF;
    GameConstants::saveTiturial(1);
    if (hud) hud->setupTitoraifill(5);
    engine::TimeScale::resumePlay();
    setCaption("", false);
    if (GameManager* gm = GameManager::instance; gm && gm->BowlerScript) gm->BowlerScript->DoThrow();
}
