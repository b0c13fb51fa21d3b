/*
 * Chooses which fielder chases the ball and switches the whole side on or off. While the state is
 * ON, LateUpdate asks neareastPlayer() for a fielder, enables his capsule and sets him running;
 * Fielder2 does the moving. idleallfielders() and stopallfielders() end the chase by changing each
 * fielder's state and then going OFF. The fielders are collected once, in Awake.
 */
#include "game/match/FieldingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/match/Fielder2.h"
#include "game/match/MatchTags.h"

#include <algorithm>

using engine::GameObject;

namespace {

constexpr size_t kDistanceSlots = 10;
constexpr float kReach = 10.0f; // nearer than this, in the ball's frame, a fielder is sent

Fielder2* fielderOf(GameObject* obj) { return obj ? obj->GetComponent<Fielder2>() : nullptr; }

} // namespace

void FieldingManager::Awake() {
    // A second controller leaves before it collects any fielders, so it has none to command.
    if (instance && instance != this) {
        GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    allFielders = GameObject::FindGameObjectsWithTag(MatchTags::Fielder);
    distances.assign(kDistanceSlots, 0.0f);
}

void FieldingManager::Start() {
    // The check keeps a second controller from scheduling a switch-off of its own.
    if (instance == this) Invoke(&FieldingManager::switchOff, 0.5f);
}

void FieldingManager::OnDestroy() {
    // Only the registered controller clears the pointer; a duplicate's end leaves the first one in
    // place.
    if (instance == this) instance = nullptr;
}

void FieldingManager::switchOff() { changestate(static_cast<int>(ControlllerState::OFF)); }

void FieldingManager::changestate(int target) {
    const auto state = static_cast<ControlllerState>(target);
    // Any other number would leave a state that neither enables nor disables the fielders, so it
    // is dropped.
    if (state != ControlllerState::ON && state != ControlllerState::OFF) return;
    fieldingState = state;
    for (GameObject* f : allFielders)
        if (Fielder2* fielder = fielderOf(f)) fielder->setEnabled(state == ControlllerState::ON);
}

void FieldingManager::idleallfielders() {
    std::fill(distances.begin(), distances.end(), 0.0f);
    for (GameObject* f : allFielders) {
        Fielder2* fielder = fielderOf(f);
        if (!fielder) continue;
        if (fielder->fakeball) fielder->fakeball->SetActive(false);
        fielder->changeFielderState(static_cast<int>(Fielder2::FielderState::idle));
    }
    changestate(static_cast<int>(ControlllerState::OFF));
}

void FieldingManager::stopallfielders() {
    for (GameObject* f : allFielders)
        if (Fielder2* fielder = fielderOf(f))
            fielder->changeFielderState(static_cast<int>(Fielder2::FielderState::stand));
    changestate(static_cast<int>(ControlllerState::OFF));
}

GameObject* FieldingManager::neareastPlayer() {
    if (allFielders.empty()) return nullptr;
    // The fallback is settled first: the first idle fielder, or the front of the list if nobody is
    // idle. The distance loop replaces it only when someone is within reach.
    GameObject* nearest = allFielders.front();
    for (GameObject* f : allFielders) {
        Fielder2* fielder = fielderOf(f);
        if (fielder && fielder->state == Fielder2::FielderState::idle) {
            nearest = f;
            break;
        }
    }
    // Measured in the ball's own frame, so a scaled ball scales the reach with it.
    float best = kReach;
    for (size_t i = 0; i < allFielders.size(); ++i) {
        Fielder2* fielder = fielderOf(allFielders[i]);
        if (!fielder || !fielder->target) continue;
        const float d =
            fielder->target->transform().InverseTransformPoint(allFielders[i]->transform().position()).magnitude();
        // Fielders beyond the tenth slot still compete for the choice; only their distance is not
        // recorded.
        if (i < distances.size()) distances[i] = d;
        // With distances 14, 8 and 6 the limit drops from 10 to 8 to 6 and the third fielder is
        // chosen. With 14 and 12 the fallback stands.
        if (d < best) {
            best = d;
            nearest = allFielders[i];
        }
    }
    return nearest;
}

void FieldingManager::LateUpdate() {
    if (fieldingState != ControlllerState::ON) return;
    if (engine::Time::frameCount % static_cast<uint64_t>(std::max<int32_t>(1, interval)) != 0) return;
    GameObject* runner = neareastPlayer();
    Fielder2* fielder = fielderOf(runner);
    // A fielder who already runs is left alone, so his run is not started again at each choice.
    if (!fielder || fielder->state == Fielder2::FielderState::run) return;
    // Only a running fielder can touch the ball.
    if (auto* capsule = runner->GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(true);
    fielder->changeFielderState(static_cast<int>(Fielder2::FielderState::run));
}
