/*
 * Picks the camera to show from the shared list of enabled ones, and takes world points through
 * eye and clip space to the picture and the reference screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace engine {

void Camera::OnEnable() { enabled_.add(this); }
void Camera::OnDisable() { enabled_.remove(this); }

Camera* Camera::current() {
    Camera* best = nullptr;
    for (Camera* c : enabled_.items())
        if (!best || c->depth >= best->depth) best = c;
    return best;
}

Camera* Camera::main() {
    for (Camera* c : enabled_.items())
        if (c->CompareTag("MainCamera")) return c;
    return current();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Into the camera's own left-handed frame, then mirror z: OpenGL's eye looks down -z.
    Matrix4x4 flip = Matrix4x4::identity();
    flip.at(2, 2) = -1;
    // The inverse of the pose: the product applies the move first, then the turn. Scale is left
    // out, so a scaled object does not distort the view.
    Matrix4x4 turn = Matrix4x4::TRS(Vector3::zero(), Quaternion::Inverse(transform().rotation()), Vector3::one());
    Matrix4x4 move = Matrix4x4::TRS(-transform().position(), Quaternion::identity(), Vector3::one());
    return flip * turn * move;
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4{eye.x, eye.y, eye.z, 1};
    float distance = -eye.z;
    // A w this close to 0 cannot be divided by; such a point gets the picture's centre and keeps
    // its distance.
    if (std::fabs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * screenWidth, v.y * screenHeight, v.z};
}

} // namespace engine
