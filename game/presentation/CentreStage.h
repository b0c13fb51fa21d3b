#pragma once
#include "engine/core/Behaviour.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

// Owns the middle of the match screen. Banners, the splash's pictures, cut-scene captions and
// panels each take a seat here with a rank; every frame the highest-ranked one that is up stays in
// view and the others wait out of sight (faded to nothing, still live) until it has gone, so no
// two are ever drawn over each other. A newer tenant of the same rank takes over from an older.
// The score box gives way to the captions that run across the top of the screen.
// A tenant that says what another has just said about the same ball (the SIX banner, then the
// SIX splash) stays out of sight for the whole of its showing: one ball, one message.
class CentreStage : public engine::Behaviour {
public:
    enum class Rank : int32_t { Hud = 0, Banner, Splash, Caption, Panel, Result };
    // The ball's outcome a tenant announces as it comes up (a splash code), or `nothing`.
    using Saying = std::function<int()>;
    static constexpr int nothing = INT_MIN;
    // How long a message counts as just said: longer than any ball's end, shorter than the
    // run-up and flight of the next ball.
    static constexpr double repeatSeconds = 6.0;

    static inline CentreStage* instance = nullptr;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override; // every tenant is left in view
    void LateUpdate() override; // decides who is in view this frame

    void seat(engine::GameObject* tenant, Rank rank, Saying saying = {});
    // The centre tenant in view (nullptr when the middle of the screen is empty).
    engine::GameObject* inView() const { return inView_; }
    bool waiting(const engine::GameObject* tenant) const;

private:
    struct Tenant {
        engine::GameObject* object = nullptr;
        engine::CanvasGroup* hold = nullptr; // ours, beside any the tenant fades itself with
        Rank rank = Rank::Banner;
        Saying saying;
        bool up = false;
        bool repeat = false; // came up saying what was just said
        uint64_t since = 0; // the order tenants came up in
    };
    struct Said {
        int what = nothing;
        double at = 0;
    };

    void arrive(Tenant& t);

    std::vector<Tenant> tenants_;
    engine::GameObject* inView_ = nullptr;
    Said said_;
    uint64_t arrivals_ = 0;
};
