#include "engine/render/SkyOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

std::vector<Vector2> skyOutline(const Camera& camera, float wallTop) {
    std::vector<Vector2> picture{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Transform& t = camera.transform();
    if (t.position().y >= wallTop) return picture;

    // How steeply the ray through a point of the picture climbs: a sum of the camera's axes,
    // linear in the point, so the eye's level cuts the picture along a straight line.
    const float tanUp = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float tanAcross = tanUp * Camera::aspect;
    const Vector3 forward = t.forward(), right = t.right(), up = t.up();
    auto climb = [&](const Vector2& p) { return forward.y + right.y * tanAcross * p.x + up.y * tanUp * p.y; };

    // The rectangle clipped to the climbing side, one edge at a time.
    std::vector<Vector2> kept;
    for (size_t i = 0; i < picture.size(); ++i) {
        const Vector2 &a = picture[i], &b = picture[(i + 1) % picture.size()];
        const float ca = climb(a), cb = climb(b);
        if (ca >= 0) kept.push_back(a);
        if ((ca >= 0) != (cb >= 0)) {
            const float s = ca / (ca - cb);
            kept.push_back({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s});
        }
    }
    if (kept.size() < 3) kept.clear();
    return kept;
}

} // namespace engine
