/*
 * Fills and shows the rank pop-up, hiding the cut-scene canvas while it is up. CheckNotification
 * only schedules ShowkNotification, which reads the values when it runs, so a rank that changes
 * during the delay is shown up to date. CrossButtonPresssed undoes the showing.
 */
#include "game/bonus/NotificationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/presentation/CutManager.h"

#include <string>

namespace {
void setText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void showCutSceneCanvas(bool on) {
    if (CutManager* cut = CutManager::instance; cut && cut->CutCanvas) cut->CutCanvas->SetActive(on);
}
} // namespace

void NotificationController::Awake() {
    // The first controller keeps the place and a later one removes itself.
    if (instance && instance != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
}

void NotificationController::OnDestroy() {
    // A removed duplicate must not clear the pointer to the controller still in use.
    if (instance == this) instance = nullptr;
}

void NotificationController::CheckNotification() { Invoke(&NotificationController::ShowkNotification, delay); }

void NotificationController::ShowkNotification() {
    // Saved at the showing, so the stored rank matches the one on the pop-up.
    GameConstants::SetSavedRank(GameConstants::currentRankOfPlayer);
    // With no messages the text keeps what it had, and no index is drawn from an empty list.
    if (!messages.empty())
        setText(message, messages[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(messages.size())))]);
    setText(name, engine::PlayerPrefs::GetString("PlayerName", "PLAYER"));
    setText(score, std::to_string(GameConstants::getBest()));
    setText(rank, "#" + std::to_string(GameConstants::currentRankOfPlayer));
    showCutSceneCanvas(false);
    if (messagePopup) messagePopup->SetActive(true);
}

void NotificationController::CrossButtonPresssed() {
    if (messagePopup) messagePopup->SetActive(false);
    showCutSceneCanvas(true);
}
