#include "game/presentation/OverCompletedInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/presentation/PanelAds.h"

#include <string>

void OverCompletedInfoPanel::Awake() {
    exposeMessage("close", [this] { close(); });
}

void OverCompletedInfoPanel::OnEnable() {
    // Shown while the sixth ball is counted, before the over number moves on.
    if (GameManager* gm = GameManager::instance) {
        if (totalScore) totalScore->text = "SCORE: " + std::to_string(gm->score) + "/" + std::to_string(gm->wiketno);
        if (totalOvers) totalOvers->text = "OVERS: " + std::to_string(gm->overno + 1) + ".0";
    }
    PanelAds::showNativeBanner();
    Invoke(&OverCompletedInfoPanel::adOnGameOver, 0.4f);
    Invoke(&OverCompletedInfoPanel::freeze, 0.75f);
}

void OverCompletedInfoPanel::OnDisable() {
    // A panel closed within the first moments must not freeze the match after it has gone.
    CancelInvoke();
    // Closing the panel returns to play, whatever else froze it meanwhile.
    engine::TimeScale::resumePlay();
    PanelAds::hideNativeBanner();
}

void OverCompletedInfoPanel::close() { gameObject().SetActive(false); }

void OverCompletedInfoPanel::adOnGameOver() { PanelAds::adState(AdConstants::States::OnGameOver); }

void OverCompletedInfoPanel::freeze() { engine::TimeScale::hold(engine::TimeHold::OverInfo, 0.0f); }
