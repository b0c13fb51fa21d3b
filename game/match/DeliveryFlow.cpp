#include "game/match/DeliveryFlow.h"

#include "game/match/GameManager.h"

namespace {
// UpdateScore's code for a ball whose runs were counted on the way: no runs, the dot-ball splash.
constexpr int kRunsAlreadyCounted = -5;
} // namespace

void DeliveryFlow::cutSceneEnded(CutManager::CutState scene) {
    using CS = CutManager::CutState;
    switch (scene) {
    case CS::BOWLERDISSIX:
    case CS::CHERR6: match_.UpdateScore(BallOutcome::Six); break;
    case CS::BOWLERDISFOUR:
    case CS::CHERR4: match_.UpdateScore(BallOutcome::Four); break;
    case CS::FIELDERONE:
    case CS::RUNNER: match_.UpdateScore(BallOutcome::Two); break;
    case CS::HANDSHAKE:
    case CS::PLAYERSWEAT: match_.UpdateScore(kRunsAlreadyCounted); break;
    default: break;
    }
}
