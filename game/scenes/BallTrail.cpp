#include "game/scenes/BallTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {
// A jump farther than this in one frame is the ball put back in a hand, not flight.
constexpr float kTeleport = 4.0f;
} // namespace

BallTrail* BallTrail::attach(GameObject& ballObject, GameObject* parent) {
    GameObject* holder = GameObject::Create("BallTrail", parent ? &parent->transform() : nullptr);
    holder->layer = ballObject.layer;
    auto* trail = holder->AddComponent<BallTrail>();
    trail->ball = &ballObject.transform();
    auto* drawn = ballObject.GetComponent<engine::MeshRenderer>();
    for (int i = 0; i < ghosts; ++i) {
        GameObject* g = GameObject::Create("ghost" + std::to_string(i), &holder->transform());
        g->layer = ballObject.layer;
        // Paler and thinner away from the ball.
        const float k = 1.0f - static_cast<float>(i) / static_cast<float>(ghosts);
        auto m = std::make_shared<engine::Material>("ballTrail");
        m->color = engine::Color{1.0f, 0.78f, 0.66f, 0.5f * k};
        m->emissionColor = engine::Color{0.3f, 0.2f, 0.16f, 1} * k;
        m->transparent = true;
        g->AddComponent<engine::MeshRenderer>(drawn ? drawn->mesh : nullptr, std::move(m));
        // Smaller than the ball, so a ghost between the camera and the ball never hides it.
        g->transform().localScale = Vector3::one() * (0.3f + 0.45f * k);
        g->SetActive(false);
        trail->ghosts_[static_cast<size_t>(i)] = g;
    }
    return trail;
}

void BallTrail::hide() {
    known_ = 0;
    if (!showing_) return;
    showing_ = false;
    for (GameObject* g : ghosts_) g->SetActive(false);
}

Vector3 BallTrail::behind(float distance) const {
    // Walks back along the places the ball passed, newest first.
    for (int i = 0; i + 1 < known_; ++i) {
        const Vector3 from = history_[static_cast<size_t>(i)], to = history_[static_cast<size_t>(i + 1)];
        const float length = Vector3::Distance(from, to);
        if (distance <= length && length > 0) return from + (to - from) * (distance / length);
        distance -= length;
    }
    return history_[static_cast<size_t>(std::max(known_ - 1, 0))];
}

void BallTrail::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    if (!ball || !ball->gameObject().activeInHierarchy() || dt <= 0) {
        // Gone, or a frozen frame: a still ball leaves no trail.
        hide();
        hasLast_ = false;
        return;
    }
    const Vector3 at = ball->position();
    const float moved = hasLast_ ? Vector3::Distance(at, last_) : 0.0f;
    last_ = at;
    hasLast_ = true;
    if (moved > kTeleport || moved < minSpeed * dt) {
        // Put back in a hand, or slowed to a roll.
        hide();
        return;
    }
    if (known_ <= 1 || Vector3::Distance(at, history_[1]) >= sampleStep) {
        for (size_t i = history_.size() - 1; i > 0; --i) history_[i] = history_[i - 1];
        known_ = std::min(known_ + 1, static_cast<int>(history_.size()));
    }
    history_[0] = at;
    // The ghosts at even steps behind the ball along its path, as far back as it has been seen.
    float seen = 0;
    for (int i = 0; i + 1 < known_; ++i)
        seen += Vector3::Distance(history_[static_cast<size_t>(i)], history_[static_cast<size_t>(i + 1)]);
    showing_ = true;
    for (int i = 0; i < ghosts; ++i) {
        GameObject* g = ghosts_[static_cast<size_t>(i)];
        const float distance = spacing * static_cast<float>(i + 1);
        const bool shown = distance <= seen;
        if (g->activeSelf() != shown) g->SetActive(shown);
        if (shown) g->transform().setPosition(behind(distance));
    }
}
