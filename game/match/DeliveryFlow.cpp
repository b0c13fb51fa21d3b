#include "game/match/DeliveryFlow.h"

#include "game/match/GameManager.h"

#include <optional>

namespace {
// The score code for a ball whose scene shows no runs: nothing is added, the dot-ball splash shows.
constexpr int kNoRuns = -5;

// The runs a cut-scene stands for, as ScoreCounter and UpdateScore take them; none for the scenes
// that carry no score.
std::optional<int> sceneRuns(CutManager::CutState scene) {
    using CS = CutManager::CutState;
    switch (scene) {
    case CS::BOWLERDISSIX:
    case CS::CHERR6: return splashCode(BallOutcome::Six);
    case CS::BOWLERDISFOUR:
    case CS::CHERR4: return splashCode(BallOutcome::Four);
    case CS::FIELDERONE:
    case CS::RUNNER: return splashCode(BallOutcome::Two);
    case CS::HANDSHAKE:
    case CS::PLAYERSWEAT: return kNoRuns;
    default: return std::nullopt;
    }
}
} // namespace

std::optional<int> DeliveryFlow::runsOf(CutManager::CutState scene) const {
    const bool runners = scene == CutManager::CutState::RUNNER || scene == CutManager::CutState::FIELDERONE;
    if (runners && fate_ && fate_->kind == ShotFate::Kind::Runs) return fate_->runs > 0 ? fate_->runs : kNoRuns;
    return sceneRuns(scene);
}

void DeliveryFlow::cutSceneStarted(CutManager::CutState scene) {
    if (const std::optional<int> runs = runsOf(scene)) match_.ScoreCounter(*runs);
}

void DeliveryFlow::cutSceneEnded(CutManager::CutState scene) {
    if (const std::optional<int> runs = runsOf(scene)) match_.UpdateScore(*runs);
}
