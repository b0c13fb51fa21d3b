#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"

#include <vector>

namespace engine {

class Camera;
class Mesh;
class Transform;
struct Material;
struct SkyMaterial;

// What one frame of the scene draws, worked out without any graphics API so the window and the
// headless run go through the same choices: the camera shown, the renderers it sees (the ground
// first, opaque near to far, soft-edged pieces on them and transparent far to near; round parts
// small on the screen in their coarse cut), the blob shadows, the light and the sky.
struct FramePlan {
    struct Draw {
        const Mesh* mesh;
        const Material* material;
        Matrix4x4 model;
        float distance; // from the camera, along its view
    };
    struct Shadow {
        Vector3 centre;
        float radius, alpha;
    };

    const Camera* camera = nullptr;
    Matrix4x4 view, projection, viewProjection;
    Vector3 cameraPosition;
    std::vector<Draw> ground; // drawn before all else, without depth (see Material::ground)
    std::vector<Draw> opaque, transparent;
    std::vector<Draw> softEdged; // opaque but for their fading border, far to near
    std::vector<Shadow> shadows;
    int culled = 0; // outside the view or on a layer the camera does not show

    Vector3 towardsSun; // unit vector from surfaces to the sun
    Color sunColor, ambientSky, ambientGround;
    const SkyMaterial* sky = nullptr; // nullptr: clear to clearColor
    std::vector<Vector2> skyOutline;  // where the sky may show (see skyOutline())
    Color clearColor;

    // Fills the plan for the current scene; the vectors keep their storage from frame to frame.
    void build();
};

// Six planes of a view-projection matrix; a sphere wholly outside any of them is not drawn.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& viewProjection);
    bool intersectsSphere(const Vector3& centre, float radius) const;
};

// The transform's pose as a matrix, parents included.
Matrix4x4 localToWorldMatrix(const Transform& t);

} // namespace engine
