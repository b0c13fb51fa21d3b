#pragma once
#include "engine/core/Vector3.h"

#include <map>
#include <optional>

// When to swing: reads the ball's flight towards the batsman and says how long it will take to
// reach the point where the bat should meet it. Before the bounce it runs the ball to the spot
// the marker showed and on from there at the pace it keeps off the pitch; that pace is learnt per
// kind of delivery from the bounces seen so far (a bouncer kicks on much faster), starting from
// "as fast as before".
class SwingTimer {
public:
    // A new delivery of kind `kind` (any key the caller uses for what it saw) that pitches at `pitchZ`.
    void release(int kind, float pitchZ);
    // The flight in this frame: learns the pace off the pitch at the bounce.
    void watch(const engine::Vector3& velocity);
    // Seconds until the ball reaches `contactZ` (it travels towards -z); nothing when it is not
    // coming or has gone past.
    std::optional<float> secondsTo(float contactZ, const engine::Vector3& position,
                                   const engine::Vector3& velocity) const;
    // What has been learnt for `kind`: speed along the pitch after the bounce over before it.
    float paceOffPitch(int kind) const;

private:
    std::map<int, float> pace_;
    int kind_ = 0;
    float pitchZ_ = 0.0f;
    bool bounced_ = false;
    bool falling_ = false;
    float approachSpeed_ = 0.0f;
};
