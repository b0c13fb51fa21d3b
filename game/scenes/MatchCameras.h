#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine
class CameraFollow;
class CameraLookAt;
class ResetCam;

// The cameras of the match: "Main Camera" with its reset, follow and look-at behaviours, and the
// rigs the match shows over it for a moment (the umpire's signal, the bowler's end, a dismissal,
// the field). A rig draws instead of the main camera while its object is shown: the engine shows
// the enabled camera of highest depth, and every rig stands above the main camera.
class MatchCameras {
public:
    static constexpr float mainDepth = 0.0f, rigDepth = 1.0f;
    // A long lens from behind the bowler's arm: both sets of stumps in the picture and the ball in
    // the bowler's hand big enough to follow (about 14 px across in a 720-line window).
    static constexpr float mainFieldOfView = 20.0f;
    // The closer net camera keeps the wider lens it was framed with.
    static constexpr float netFieldOfView = 30.0f;
    // A struck ball is watched through a wide lens, so the fielders nearest to it share the picture.
    static constexpr float strokeFieldOfView = 42.0f;
    // Where the umpire stands at the bowler's end, behind the stumps.
    static constexpr engine::Vector3 umpireSpot{0.0f, 0.0f, 11.5f};
    // The main camera's follow offset: at the hand-over the ball rests at the release point
    // (z about 8.23), so the camera stays at the reset pose until the ball moves.
    static constexpr engine::Vector3 followOffset{0.0f, 6.0f, 21.0f};
    // The look-at camera turns to a struck ball once it is in front of the batsman's stumps.
    static constexpr engine::Vector3 lookAtOffset{0.0f, 0.0f, 30.0f};

    struct Objects {
        engine::GameObject* mainCamera = nullptr; // "Main Camera", tagged "MainCamera"
        engine::Camera* camera = nullptr;
        CameraFollow* follow = nullptr; // switched off until the first reset hands over
        CameraLookAt* lookAt = nullptr; // switched off until a struck ball is watched
        ResetCam* reset = nullptr;
        // The rigs, each a hidden object with its own camera.
        engine::GameObject* UmpireCam = nullptr;
        engine::GameObject* bowlercam = nullptr;
        engine::GameObject* outcam = nullptr;
        engine::GameObject* fieldCam = nullptr;
    };

    // Builds the cameras under `parent`. The follow camera tracks `ball`; in net practice the main
    // camera takes the pose of `netCamPose`. Either may be null (the behaviour then has nothing to
    // track or stays at the match pose).
    static Objects build(engine::Transform* parent, engine::GameObject* ball, engine::Transform* netCamPose);
};
