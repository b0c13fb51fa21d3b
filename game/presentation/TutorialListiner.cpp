/*
 * Pages are numbered from 1, and currentvalue holds the one on show. refresh opens the overlay and
 * onNext moves it forward, handing over to the HUD after page 6.
 */
#include "game/presentation/TutorialListiner.h"

#include "engine/core/GameObject.h"
#include "game/core/MenuManger.h"
#include "game/presentation/HudManager.h"

void TutorialListiner::Awake() {
    // No page has number 0, so this hides all six.
    showOnly(0);
    exposeMessage("onNext", [this] { onNext(); });
}

void TutorialListiner::showOnly(int page) {
    const auto all = pages();
    for (int i = 0; i < pageCount; ++i)
        if (all[static_cast<size_t>(i)]) all[static_cast<size_t>(i)]->SetActive(i + 1 == page);
}

void TutorialListiner::refresh() {
    HudManager* hud = HudManager::instance;
    if (hud && hud->pasuebtn) hud->pasuebtn->SetActive(false);
    if (MenuManger* mm = MenuManger::instancee; mm && mm->itemSelectionButton)
        mm->itemSelectionButton->SetActive(false);
    if (hud) hud->setupTitoraifill(5);
    // Starting on page 6 means the first press of next makes it 7 and ends the overlay.
    currentvalue = pageCount;
    showOnly(currentvalue);
}

void TutorialListiner::onNext() {
    ++currentvalue;
    if (currentvalue <= pageCount) {
        showOnly(currentvalue);
        return;
    }
    // Past the last page: the overlay is done.
    if (HudManager* hud = HudManager::instance) hud->endtiroial();
}
