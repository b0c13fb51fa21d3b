#include "engine/render/FramePlan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyOutline.h"

#include <algorithm>

namespace engine {

namespace {
// Round parts smaller than this on the screen (radius, reference pixels) are drawn coarse.
constexpr float kCoarseBelowPixels = 24.0f;
// And smaller than this in their coarser cut still, when they have one.
constexpr float kFarBelowPixels = 8.0f;

const SkyMaterial& defaultSky() {
    static const SkyMaterial sky;
    return sky;
}
} // namespace

Matrix4x4 localToWorldMatrix(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition, t.localRotation, t.localScale);
    return t.parent() ? localToWorldMatrix(*t.parent()) * local : local;
}

Frustum::Frustum(const Matrix4x4& m) {
    // Rows of the matrix combined: left, right, bottom, top, near, far (Gribb and Hartmann).
    auto row = [&](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](const Vector4& a, const Vector4& b, float s) {
        return Vector4{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w};
    };
    planes[0] = add(r3, r0, 1), planes[1] = add(r3, r0, -1);
    planes[2] = add(r3, r1, 1), planes[3] = add(r3, r1, -1);
    planes[4] = add(r3, r2, 1), planes[5] = add(r3, r2, -1);
    for (Vector4& p : planes) {
        float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (len > 0) p = {p.x / len, p.y / len, p.z / len, p.w / len};
    }
}

bool Frustum::intersectsSphere(const Vector3& c, float radius) const {
    for (const Vector4& p : planes)
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    return true;
}

void FramePlan::build() {
    ground.clear();
    opaque.clear();
    transparent.clear();
    softEdged.clear();
    shadows.clear();
    skyOutline.clear();
    culled = 0;
    camera = Camera::current();

    Light* sun = Light::sun();
    towardsSun = sun ? -sun->transform().forward() : Vector3(-0.35f, 0.85f, -0.4f).normalized();
    sunColor = sun ? sun->color * sun->intensity : Color(1.0f, 0.96f, 0.9f);
    ambientSky = RenderSettings::ambientLight;
    ambientGround = RenderSettings::ambientGroundColor;
    if (!camera) {
        sky = nullptr;
        clearColor = Color::black();
        return;
    }
    sky = camera->clearFlags == Camera::ClearFlags::Skybox
              ? (RenderSettings::skybox ? RenderSettings::skybox.get() : &defaultSky())
              : nullptr;

    view = camera->worldToCameraMatrix();
    projection = camera->projectionMatrix();
    viewProjection = projection * view;
    cameraPosition = camera->transform().position();
    const Vector3 forward = camera->transform().forward();
    const Frustum frustum(viewProjection);
    // Reference pixels (of 1080 up the screen) per metre of radius, at one metre away.
    const float pixelsPerMetre = 540.0f / std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f);

    for (const MeshRenderer* r : MeshRenderer::all()) {
        const Mesh* mesh = r->mesh.get();
        const Material* material = r->sharedMaterial.get();
        if (!mesh || !material || mesh->indices.empty()) continue;
        if (!camera->rendersLayer(r->gameObject().layer)) {
            ++culled;
            continue;
        }
        Matrix4x4 model = localToWorldMatrix(r->transform());
        Vector3 centre = model.MultiplyPoint3x4(mesh->boundsCenter());
        if (!frustum.intersectsSphere(centre, mesh->boundsRadius() * model.maxAxisScale())) {
            ++culled;
            continue;
        }
        const float radius = mesh->boundsRadius() * model.maxAxisScale();
        const float distance = Vector3::Dot(centre - cameraPosition, forward);
        if (mesh->coarse && distance > radius && radius * pixelsPerMetre < kCoarseBelowPixels * distance) {
            mesh = mesh->coarse.get();
            if (mesh->coarse && radius * pixelsPerMetre < kFarBelowPixels * distance) mesh = mesh->coarse.get();
        }
        Draw d{mesh, material, model, distance};
        if (material->transparent || material->color.a < 1.0f)
            transparent.push_back(d);
        else if (material->ground)
            ground.push_back(d);
        else
            (material->softEdges ? softEdged : opaque).push_back(d);
    }
    // Near to far lets the depth test skip hidden pixels; blended surfaces need far to near.
    std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    auto farToNear = [](const Draw& a, const Draw& b) { return a.distance > b.distance; };
    std::sort(softEdged.begin(), softEdged.end(), farToNear);
    std::sort(transparent.begin(), transparent.end(), farToNear);

    // Over a ground drawn without depth the sky must stay above the horizon, as if walls closed
    // the view at any height; what is left below it, past the ground's edge, takes its colour.
    clearColor = !sky ? camera->backgroundColor : ground.empty() ? sky->horizonColor : sky->groundColor;
    if (sky) skyOutline = engine::skyOutline(*camera, ground.empty() ? sky->wallTop : Mathf::Infinity);

    for (const BlobShadow* s : BlobShadow::all()) {
        if (!camera->rendersLayer(s->gameObject().layer)) continue;
        BlobShadow::Blob b = s->blob();
        if (b.alpha <= 0.004f || !frustum.intersectsSphere(b.centre, b.radius)) continue;
        shadows.push_back({b.centre, b.radius, b.alpha});
    }
}

} // namespace engine
