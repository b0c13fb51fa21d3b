#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/render/EnabledList.h"

#include <vector>

namespace engine {

// A soft dark disc on the ground under its object: it spreads and fades as the object rises, so a
// player can read the ball's height from it.
class BlobShadow : public Behaviour {
public:
    float radius = 0.35f; // on the ground
    float opacity = 0.5f; // on the ground
    float fadeHeight = 8.0f; // above the ground, gone at this height
    float groundHeight = 0.0f; // where the ground is under the object
    float spread = 0.12f; // radius added per metre of height, in radii

    struct Blob {
        Vector3 centre;
        float radius = 0, alpha = 0;
    };
    // The disc for the object's current position; alpha 0 when too high (or below the ground).
    Blob blob() const;

    void OnEnable() override { enabled_.add(this); }
    void OnDisable() override { enabled_.remove(this); }
    static const std::vector<BlobShadow*>& all() { return enabled_.items(); }

private:
    static inline EnabledList<BlobShadow> enabled_;
};

} // namespace engine
