#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Matrix4x4.h"

#include <vector>

namespace engine {

// A view into the scene from its object's transform, looking along the transform's forward.
// Of all enabled cameras on active objects the one with the highest depth is shown (on a tie, the
// one enabled last); it draws the objects whose layer is in its culling mask.
class Camera : public Behaviour {
public:
    enum class ClearFlags { Skybox, SolidColor };

    // The picture is always 16:9; the window shows it letterboxed.
    static constexpr float aspect = 16.0f / 9.0f;
    // Screen points are pixels of the 1920x1080 reference screen, x right, y up.
    static constexpr float screenWidth = 1920.0f, screenHeight = 1080.0f;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = ~0; // one bit per layer
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color::rgb8(49, 77, 121);

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;

    bool rendersLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1U);
    }

    // World to OpenGL eye space (right-handed, looking down -z) and on to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // A world point on the reference screen; z is its distance in front of the camera (negative
    // behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The same in 0..1 of the picture.
    Vector3 WorldToViewportPoint(const Vector3& world) const;

    // The camera shown now, or nullptr.
    static Camera* current();
    // The enabled camera tagged "MainCamera", else the current one.
    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return enabled_.items(); }

private:
    static inline EnabledList<Camera> enabled_;
};

} // namespace engine
