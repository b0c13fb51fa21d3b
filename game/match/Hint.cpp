/*
 * Builds the pitch marker and moves it to where the delivery table places the ball's current
 * delivery. Awake has to run before move, since it records the resting place, whose height every
 * later position keeps, and fills the five picture slots that setHInt switches between.
 */
#include "game/match/Hint.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/Ball.h"
#include "game/match/DeliveryTable.h"

#include <string>

using engine::Vector3;

Hint& Hint::build(engine::Transform* parent, const Vector3& position) {
    engine::GameObject* hint = engine::GameObject::Create("hint", parent);
    hint->transform().setPosition(position);
    // Length spot, two unused spares, the off-spinner's turn and the leg-side drift.
    const engine::Color colours[5] = {
        engine::Color(1.0f, 0.85f, 0.1f, 0.8f), engine::Color(0.2f, 0.8f, 1.0f, 0.8f),
        engine::Color(0.3f, 1.0f, 0.3f, 0.8f),  engine::Color(1.0f, 0.45f, 0.1f, 0.8f),
        engine::Color(1.0f, 0.2f, 0.6f, 0.8f),
    };
    const float widths[5] = {0.5f, 0.5f, 0.5f, 0.8f, 0.8f};
    // Creation order matters: Awake fetches the pictures by child index, so the first one made
    // becomes arrow1.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "arrow" + std::to_string(i + 1);
        engine::GameObject* picture = engine::GameObject::Create(name, &hint->transform());
        picture->transform().localPosition = Vector3(0.0f, 0.005f, 0.0f); // just above the pitch
        auto material = std::make_shared<engine::Material>("hint/" + name);
        material->color = colours[i];
        material->transparent = true;
        picture->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::plane(widths[i], 0.5f), material);
    }
    // The component is added last, so that the position and all five children exist by the time
    // its Awake runs.
    return *hint->AddComponent<Hint>();
}

void Hint::Awake() {
    initialPosition = transform().position();
    engine::GameObject** slots[5] = {&arrow1, &arrow2, &arrow3, &arrow4, &arrow5};
    for (int i = 0; i < 5; ++i) {
        // With fewer than five children the remaining slots become null, and setHInt skips them.
        engine::Transform* child = transform().GetChild(i);
        *slots[i] = child ? &child->gameObject() : nullptr;
    }
}

void Hint::move(float /*offset*/) {
    // Going back first means that without a ball the marker rests at its recorded place, not at
    // the previous delivery's spot.
    transform().setPosition(initialPosition);
    if (!ball) {
        engine::Log::get("match")->warn("Hint::move without a ball: the marker stays put");
        return;
    }
    const DeliveryTable::Marker spot = DeliveryTable::markerFor(ball->powerState);
    transform().setPosition(Vector3(spot.x, initialPosition.y, spot.z));
    setHInt(spot.picture);
}

// Hiding everything first leaves at most one picture showing. Picture 4 is index 3 of the array,
// and a number outside 1 to 5 shows none.
void Hint::setHInt(int i) {
    const auto pictures = arrows();
    for (engine::GameObject* picture : pictures)
        if (picture) picture->SetActive(false);
    if (i >= 1 && i <= 5 && pictures[static_cast<size_t>(i - 1)]) pictures[static_cast<size_t>(i - 1)]->SetActive(true);
}
