#pragma once
#include "engine/core/Vector3.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/SkyMaterial.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The static dressing of the match ground "cricket ground plane stadium": outfield, pitch, both
// sets of stumps, rope, boards, stands with their crowd, floodlights, sky and sun. The match
// adds its own figures, colliders and triggers to what is built here and finds it by the names
// below. Four stadiums, by "LastSelectedEnv": 0 day, 1 dusk, 2 overcast, 3 night under
// floodlights; each with its own stand, board and sky colours.
class StadiumDressing {
public:
    static constexpr int stadiumCount = 4;

    // Where the ground's marks are, in metres: the release point the delivery table assumes
    // is about (0.62, 1.72, 8.23), so the batsman's stumps stand near (0, 0, -10) and the
    // bowler's a full 20.12 m up the pitch.
    static constexpr engine::Vector3 batsmanStumps{0.0f, 0.0f, -10.0f};
    static constexpr engine::Vector3 bowlerStumps{0.0f, 0.0f, 10.12f};
    static constexpr float poppingCreaseDistance = 1.22f; // in front of each set of stumps
    static constexpr float boundaryRadius = 65.0f; // the rope, round the middle of the pitch
    static constexpr float fenceRadius = 68.0f; // the advertising boards

    // The match's reset pose of the main camera, behind the bowler's arm (Euler degrees).
    static constexpr engine::Vector3 cameraResetPosition{0.6835732f, 7.044452f, 29.2329f};
    static constexpr engine::Vector3 cameraResetEuler{13.0f, 182.91f, 0.493f};

    // What build made, for the match to hold on to. Every object is under `root`.
    struct Objects {
        int stadiumIndex = 0; // the stadium built (an unknown index builds stadium 0)
        engine::GameObject* root = nullptr; // "StadiumDressing"
        engine::GameObject* ground = nullptr; // "ground", tagged "ground", its surface at y = 0
        engine::GameObject* pitch = nullptr; // "pitch": the strip along z with both ends' creases
        // The outfield's material and the two grass textures the match picks between per match.
        std::shared_ptr<engine::Material> grassMaterial;
        std::array<std::shared_ptr<engine::Texture>, 2> grassTextures;
        // Worn by every crowd sheet: texture cycling puts its pictures here.
        std::shared_ptr<engine::Material> crowdMaterial;
        engine::GameObject* stamp = nullptr; // "stamp": batsman's stumps, Animator with stumps.json
        engine::GameObject* bowlerEndStumps = nullptr; // "BowlerEndStumps"
        engine::GameObject* rope = nullptr; // "BoundaryRope": the visible rope
        engine::GameObject* boundary = nullptr; // "Boundary", tagged "boundary1": the match puts the
                                                // boundary trigger on it (centred, boundaryRadius)
        engine::GameObject* adFence = nullptr; // "boundary_ad_fence": the boards are its children
        engine::GameObject* sun = nullptr; // "Sun": the Light, behind the main camera's view
        engine::Transform* cameraReset = nullptr; // "CameraReset": the reset pose above
        engine::Transform* netCamera = nullptr; // "NetCam": the closer pose of net practice
        std::shared_ptr<engine::SkyMaterial> sky; // also put in RenderSettings::skybox
    };

    // Builds stadium `stadiumIndex` in the active scene and sets the scene's sky and ambient
    // light. A dressing already there is replaced, so building again leaves one dressing.
    static Objects build(int stadiumIndex);

    // Stadium `stadiumIndex`'s sky, as build puts it on the scene (an unknown index gives stadium 0's).
    static std::shared_ptr<engine::SkyMaterial> sky(int stadiumIndex);
};
