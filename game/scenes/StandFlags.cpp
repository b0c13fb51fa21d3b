/*
 * Puts up four groups of three flags under the given root, the groups a quarter turn apart. Each
 * group has its own cloth material, worn by its three flags and stepped by the group's one
 * UVAnimation, so the flags of a group change frame together. The steel material is shared by all
 * the poles, and every object is made through one helper that sets the crowd layer.
 */
#include "game/scenes/StandFlags.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/SpriteSheets.h"
#include "game/effects/UVAnimation.h"
#include "game/scenes/SceneLayers.h"

#include <cmath>
#include <memory>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {
// The roof's front edge: 82 m out, 15.5 m up; a flag every 20 degrees round a stand's middle.
constexpr float kRadius = 81.5f, kRoofEdge = 15.5f, kPole = 4.0f;
constexpr float kSpread = 20.0f;
constexpr float kFlagW = 3.0f, kFlagH = 2.0f;

GameObject* part(const std::string& name, GameObject* parent, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().localPosition = at;
    g->layer = SceneLayers::Crowd;
    return g;
}
} // namespace

void StandFlags::build(GameObject& root) {
    auto steel = std::make_shared<engine::Material>("flag pole");
    steel->color = engine::Color::rgb8(200, 202, 206);
    for (int stand = 0; stand < 4; ++stand) {
        GameObject* group = part("StandFlags" + std::to_string(stand), &root, Vector3::zero());
        auto cloth = SpriteSheets::flagMaterial(stand);
        auto* wave = group->AddComponent<UVAnimation>();
        wave->material = cloth;
        wave->textureMatrix = {SpriteSheets::flagFrames, 1};
        wave->timeBetweenFrames = 0.12f;
        // The stands do not wave in step.
        wave->minStartDelay = wave->maxStartDelay = 0.05f * static_cast<float>(stand);
        for (int k = -1; k <= 1; ++k) {
            // Stand 1, for example, gets its flags at 70, 90 and 110 degrees.
            const float degrees = 90.0f * static_cast<float>(stand) + kSpread * static_cast<float>(k);
            const float a = degrees * engine::Mathf::Deg2Rad;
            // Sine gives x and cosine z, so degree 0 lies along +z.
            GameObject* flag = part("StandFlag", group, {kRadius * std::sin(a), kRoofEdge, kRadius * std::cos(a)});
            // Across the line of sight from the middle, flying to the right as the field sees it.
            flag->transform().localRotation = engine::Quaternion::Euler(0, degrees, 0);
            // Heights count from the roof edge: the pole's centre is at 2 m, the cloth's at 3 m,
            // level with the pole's top metres.
            part("Pole", flag, {0, kPole * 0.5f, 0})
                ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::cylinder(0.08f, kPole), steel);
            part("Cloth", flag, {kFlagW * 0.5f, kPole - kFlagH * 0.5f, 0})
                ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::quad(kFlagW, kFlagH), cloth);
        }
    }
}
