/*
 * Projects the object straight down onto groundHeight and derives the disc's size and alpha from
 * its height above it.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

BlobShadow::Blob BlobShadow::blob() const {
    Vector3 p = transform().position();
    float height = p.y - groundHeight;
    Blob b;
    b.centre = {p.x, groundHeight, p.z};
    b.radius = radius * (1.0f + std::max(height, 0.0f) * spread);
    if (height < -radius || fadeHeight <= 0) return b;
    float fade = 1.0f - std::clamp(height / fadeHeight, 0.0f, 1.0f);
    // At half of fadeHeight, fade is 0.5 and a quarter of opacity remains.
    b.alpha = opacity * fade * fade;
    return b;
}

} // namespace engine
