/*
 * Decides once a frame which seated tenant is visible in the middle of the screen. seat stores
 * each tenant with a CanvasGroup of its own; LateUpdate notices who has just come up, lets arrive
 * number it and check it for a repeated message, picks the highest rank and then the newest
 * arrival, and writes the alphas. Tenants are never deactivated here, so a hidden one keeps
 * running.
 */
#include "game/presentation/CentreStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void CentreStage::Awake() {
    if (instance && instance != this) {
        engine::Log::get("hud")->warn("a second centre-stage owner removes itself");
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void CentreStage::OnDestroy() {
    // The panels outlive the match scene: none may stay faded out behind it.
    for (Tenant& t : tenants_)
        if (t.hold) t.hold->alpha = 1.0f;
    if (instance == this) instance = nullptr;
}

void CentreStage::seat(engine::GameObject* tenant, Rank rank, Saying saying) {
    if (!tenant) return;
    Tenant t;
    t.object = tenant;
    t.hold = tenant->AddComponent<engine::CanvasGroup>();
    t.rank = rank;
    t.saying = std::move(saying);
    tenants_.push_back(std::move(t));
}

bool CentreStage::waiting(const engine::GameObject* tenant) const {
    for (const Tenant& t : tenants_)
        if (t.object == tenant) return t.hold && t.hold->alpha < 1.0f;
    return false;
}

void CentreStage::arrive(Tenant& t) {
    t.since = ++arrivals_;
    const int what = t.saying ? t.saying() : nothing;
    const double now = engine::Time::unscaledTime;
    // Settled once on arrival and kept until the tenant goes down: with the same code last in view
    // at 10 s, an arrival at 12 s is a repeat and one at 16 s is not.
    t.repeat = what != nothing && what == said_.what && now - said_.at < repeatSeconds;
}

void CentreStage::LateUpdate() {
    if (instance != this) return;
    const Tenant* front = nullptr;
    for (Tenant& t : tenants_) {
        const bool up = t.object->activeInHierarchy();
        if (up && !t.up) arrive(t);
        t.up = up;
        if (!up || t.repeat || t.rank == Rank::Hud) continue;
        if (!front || t.rank > front->rank || (t.rank == front->rank && t.since > front->since)) front = &t;
    }
    inView_ = front ? front->object : nullptr;
    if (front && front->saying) {
        const int what = front->saying();
        // Refreshed on every frame the message is in view, so the repeat window runs from its last
        // frame, not its first.
        if (what != nothing) said_ = {what, engine::Time::unscaledTime};
    }
    // The captions run across the top of the screen, where the score box sits.
    const bool topTaken = front && (front->rank == Rank::Caption || front->rank == Rank::Result);
    for (Tenant& t : tenants_) {
        const bool shown = t.rank == Rank::Hud ? !topTaken : &t == front;
        t.hold->alpha = shown ? 1.0f : 0.0f;
    }
}
