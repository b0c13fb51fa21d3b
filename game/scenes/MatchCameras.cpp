#include "game/scenes/MatchCameras.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/match/CameraFollow.h"
#include "game/match/CameraLookAt.h"
#include "game/match/MatchTags.h"
#include "game/match/ResetCam.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

using engine::GameObject;
using engine::Vector3;

namespace {

int sceneMask() {
    int m = 0;
    for (int layer : {SceneLayers::Default, SceneLayers::Player, SceneLayers::Umpire, SceneLayers::Keeper,
                      SceneLayers::SecondPlayer, SceneLayers::Bowler, SceneLayers::Crowd})
        m |= SceneLayers::mask(layer);
    return m;
}

engine::Camera* addCamera(GameObject& obj, float depth, float fieldOfView) {
    auto* cam = obj.AddComponent<engine::Camera>();
    cam->depth = depth;
    cam->fieldOfView = fieldOfView;
    cam->cullingMask = sceneMask();
    return cam;
}

// A rig looking from `from` at `at`, hidden until the match shows it.
GameObject* rig(const char* name, engine::Transform* parent, const Vector3& from, const Vector3& at,
                float fieldOfView) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform().setPosition(from);
    obj->transform().LookAt(at);
    addCamera(*obj, MatchCameras::rigDepth, fieldOfView);
    obj->SetActive(false);
    return obj;
}

} // namespace

MatchCameras::Objects MatchCameras::build(engine::Transform* parent, GameObject* ball, engine::Transform* netCamPose) {
    Objects out;
    out.mainCamera = GameObject::Create(MatchNames::MainCamera, parent);
    out.mainCamera->tag = MatchTags::MainCamera;
    out.mainCamera->transform().setPosition(StadiumDressing::cameraResetPosition);
    out.mainCamera->transform().setEulerAngles(StadiumDressing::cameraResetEuler);
    out.camera = addCamera(*out.mainCamera, mainDepth, mainFieldOfView);

    out.follow = out.mainCamera->AddComponent<CameraFollow>();
    out.follow->target = ball ? &ball->transform() : nullptr;
    out.follow->offset = followOffset;
    out.follow->setEnabled(false);
    out.lookAt = out.mainCamera->AddComponent<CameraLookAt>();
    out.lookAt->cameraOffeset = lookAtOffset;
    out.lookAt->setEnabled(false);
    out.reset = out.mainCamera->AddComponent<ResetCam>();
    out.reset->netcam = netCamPose;

    // Aimed above his head, so the signal sits in the lower half of the picture, under the banner.
    const Vector3 overUmpire = umpireSpot + Vector3{0.0f, 2.1f, 0.0f};
    const Vector3 bowlerEnd = StadiumDressing::bowlerStumps + Vector3{0.0f, 0.8f, 0.0f};
    const Vector3 batsmanStumps = StadiumDressing::batsmanStumps + Vector3{0.0f, 0.4f, 0.0f};
    // The umpire seen from down the pitch as he signals to the batsman: between the non-striker
    // and the bowler's follow-through, and low, so neither stands in front of him.
    out.UmpireCam = rig("UmpireCam", parent, {0.2f, 1.0f, 3.5f}, overUmpire, 38.0f);
    // The bowler's end from mid-pitch: the bowler walking back to his mark.
    out.bowlercam = rig("bowlercam", parent, {1.5f, 2.0f, 1.0f}, bowlerEnd, 40.0f);
    // Low beside the batsman's stumps for a dismissal.
    out.outcam = rig("outcam", parent, {1.8f, 0.9f, -5.5f}, batsmanStumps, 35.0f);
    // High over the bowler's end, the whole field below.
    out.fieldCam = rig("fieldCam", parent, {0.0f, 45.0f, 60.0f}, {0.0f, 0.0f, -5.0f}, 60.0f);
    return out;
}
