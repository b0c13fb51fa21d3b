/*
 * Links the loft button to a stock kept in GameConstants and an armed flag kept on the match
 * controller. After the stock changes, CheckLoftAvailable redraws the badges and the counter from
 * the stored value. The video offer holds the match's time, and both closing it and earning the
 * reward resume play.
 */
#include "game/match/Loft.h"
#include "game/presentation/PanelAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeScale.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/match/GameManager.h"

#include <string>

namespace {
// The armed state goes to the ball through the match controller, when there is a match.
void arm(bool ready) {
    // The flag is set first, so LoftForceSettings runs with the new state in place.
    if (GameManager* gm = GameManager::instance) {
        gm->isLoftReady = ready;
        gm->LoftForceSettings();
    }
}
} // namespace

void Loft::Start() {
    timeRemaining = 10.0f;
    timerIsRunning = false;
    temp = 0.0f;
    if (loftButton) loftButton->interactable = GameConstants::GetLoftCounter() > 0;
    CheckLoftAvailable();
}

void Loft::PresedLoftButton() {
    const int stock = GameConstants::GetLoftCounter();
    if (stock <= 0) {
        openOffer();
        return;
    }
    // Disabled until ResetLoftValuees, so a second press cannot spend another loft on the same
    // delivery.
    if (loftButton) loftButton->interactable = false;
    arm(true);
    GameConstants::SaveLoftCounter(stock - 1);
    CheckLoftAvailable();
}

void Loft::ResetLoftValuees() {
    arm(false);
    // Pressable even with an empty stock, because that press is what opens the offer.
    if (loftButton) loftButton->interactable = true;
    CheckLoftAvailable();
}

void Loft::CheckLoftAvailable() {
    const int stock = GameConstants::GetLoftCounter();
    setActive(notificationBG, stock > 0);
    setActive(watchAdBG, stock <= 0);
    if (loftCounter) loftCounter->text = std::to_string(stock);
}

void Loft::StartTimer() { arm(false); }

void Loft::WatchAd() { PanelAds::rewarded(MenuManger::REWARD::LOFT); }

void Loft::CloseOffer() {
    setActive(watchAdPanel, false);
    CheckTimeScale(1);
}

void Loft::GaveRewardToUser() {
    CheckTimeScale(1);
    GameConstants::SaveLoftCounter(GameConstants::GetLoftCounter() + 1);
    CheckLoftAvailable();
    setActive(watchAdPanel, false);
}

void Loft::CheckTimeScale(int time) {
    // 1 lifts the pause; another value becomes the held time scale, so 0 stops the match.
    if (time == 1)
        engine::TimeScale::resumePlay(); // the answer returns to play
    else
        engine::TimeScale::hold(engine::TimeHold::LoftOffer, static_cast<float>(time));
}

void Loft::ShowNativeBanner() { engine::Services::ads().showBanner(); }

void Loft::openOffer() {
    // Leaving before the hold matters: without a panel there would be no close button to set time
    // running again.
    if (!watchAdPanel) {
        engine::Log::get("match")->warn("the loft stock is spent and there is no video offer to show");
        return;
    }
    // The match waits while the player decides.
    watchAdPanel->SetActive(true);
    CheckTimeScale(0);
}
