/*
 * Builds and removes a ring of letter objects when its flags ask for it. Update() polls the flags,
 * and each request clears its own flag. With both set in one frame, the ring is built first and
 * then taken down; prefabs holds the letters in between.
 */
#include "game/match/TextArroundPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Text.h"

#include <cmath>

void TextArroundPlayer::Update() {
    if (join && !RoundText.empty()) buildRing();
    if (destroy) clearRing();
}

void TextArroundPlayer::buildRing() {
    // Cleared before the factory check, so a missing factory warns once per request and not every
    // frame.
    join = false;
    if (!TextMeshPrefab) {
        engine::Log::get("scene")->warn("TextArroundPlayer on '{}' has no letter to make", gameObject().name);
        return;
    }
    const engine::Vector3 centre = transform().position();
    const int n = static_cast<int>(RoundText.size());
    // Ten letters give 360 / 10 - 1 = 35 degrees, so the last one stands at 315.
    const int step = stepDegrees(n);
    int angle = 0;
    for (char ch : RoundText) {
        engine::GameObject* letter = TextMeshPrefab();
        // A skipped letter does not advance the angle, so it leaves no gap.
        if (!letter) continue;
        const float a = static_cast<float>(angle) * engine::Mathf::Deg2Rad;
        // Angle 0 lies on the +z side, and growing angles turn towards +x.
        letter->transform().setPosition({centre.x + Radius * std::sin(a), centre.y, centre.z + Radius * std::cos(a)});
        letter->transform().LookAt(centre);
        if (engine::Transform* child = letter->transform().GetChild(0))
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) text->text = std::string(1, ch);
        prefabs.push_back(letter);
        angle += step;
    }
    // The first letter is stood upright again: its pitch is dropped.
    if (!prefabs.empty()) {
        engine::Transform& first = prefabs.front()->transform();
        const engine::Quaternion q = first.rotation();
        first.setRotation(engine::Quaternion::Euler(0, q.y, q.z));
    }
}

void TextArroundPlayer::clearRing() {
    for (engine::GameObject* letter : prefabs)
        if (letter) engine::GameObject::Destroy(letter);
    prefabs = {};
    destroy = false;
}
