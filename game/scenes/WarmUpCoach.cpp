#include "game/scenes/WarmUpCoach.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/AnimationManager.h"
#include "game/effects/SpriteSheets.h"

using engine::GameObject;

namespace {
// Beside the first course's lane, a few metres in front of its start and its camera.
constexpr engine::Vector3 kStand{-21.8f, 0.0f, -15.0f};
constexpr float kWidth = 0.9f, kHeight = 1.8f;
constexpr float kSecondsPerFrame = 0.22f;
} // namespace

GameObject* WarmUpCoach::build(GameObject& root) {
    GameObject* coach = GameObject::Create("Coach", &root);
    coach->transform().localPosition = kStand;
    GameObject* card = GameObject::Create("Card", coach);
    card->transform().localPosition = {0, kHeight * 0.5f, 0};
    const auto material = SpriteSheets::idleMaterial();
    card->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::quad(kWidth, kHeight), material);
    // Woken once its fields are in: Awake builds the sheet's frames, Start plays them.
    card->SetActive(false);
    auto* idle = card->AddComponent<AnimationManager>();
    idle->material = material;
    idle->sheet = SpriteSheets::idleSheet();
    idle->animationType = AnimationManager::AnimationType::PLAYER_IDLE_TOP;
    idle->playType = AnimationManager::PlayType::PLAYLOOP;
    idle->playDelay = kSecondsPerFrame;
    idle->isReadyToPlay = true;
    card->SetActive(true);
    return coach;
}
