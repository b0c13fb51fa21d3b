#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {

// The primitive shapes scenes are built from, centred on the origin. Each shape and size is
// made once and shared: treat the returned meshes as read-only.
class MeshLibrary {
public:
    static std::shared_ptr<Mesh> box(const Vector3& size = Vector3::one());
    // A box whose edges and corners are rounded with `radius` (clamped to half the smallest side).
    static std::shared_ptr<Mesh> roundedBox(const Vector3& size, float radius);
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f);
    // Along y; `height` includes both caps, as a capsule collider measures it.
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f);
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f);
    // The upper half of a sphere, closed by a flat disc at y = 0: caps, helmets.
    static std::shared_ptr<Mesh> dome(float radius = 0.5f);
    // Flat, facing up (+y), `width` along x and `depth` along z.
    static std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f);
    // Flat, facing -z (towards a camera that looks along +z): boards, flags, crowd sheets.
    static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
    // A closed tube bent into a circle of `radius` around y (the boundary rope).
    static std::shared_ptr<Mesh> ring(float radius, float tubeRadius);

    // A body part named by a rig: "box X Y Z" (rounded a little, as figures are), "roundbox X Y Z R",
    // "capsule R H", "sphere R", "dome R", "cylinder R H", "plane W D", "quad W H", "ring R T".
    // Throws std::invalid_argument naming the hint when it is not one of these.
    static std::shared_ptr<Mesh> fromShapeHint(const std::string& hint);

private:
    static std::shared_ptr<Mesh> meshForHint(const std::string& hint);
};

} // namespace engine
