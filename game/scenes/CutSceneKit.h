#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/scenes/CutScenePlacements.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Animator;
class Camera;
class GameObject;
class Image;
class Transform;
} // namespace engine
class CutSceneActor;

// What the cut-scene builders share: figures dressed as one side or the other, a camera of each
// scene's own, captions and the overlay controls. Cut-scene figures stand on the default layer and
// the cut-scene cameras leave out the match's own figures, so the batsman at the crease never walks
// through a scene's picture.
namespace CutSceneKit {

// Above the main camera and the match's camera rigs: a shown scene's camera is the one drawn.
inline constexpr float cameraDepth = 5.0f;
// Drawing order of the overlays: captions under the banners, both under the skip overlay, all
// over the menu canvas that carries the HUD.
inline constexpr int captionOrder = 5, bannerOrder = 8, overlayOrder = 10;

struct Kit {
    std::shared_ptr<engine::Material> shirt, body;
};
// The batsmen's and the fielders' kits, the game state's kit materials the match figures wear (the
// player's and the opponent's; a bowling level swaps their pictures), or plain colours of their own
// when there is no game state.
Kit battingKit();
Kit fieldingKit();
Kit playerKit();
Kit opponentKit();
// A plain-coloured kit (umpires, cheerleaders).
Kit plainKit(const std::string& name, engine::Color shirt, engine::Color body);

// Props the two kinds of figure carry.
std::vector<std::string> batsmanProps();

engine::GameObject* node(const std::string& name, engine::GameObject* parent,
                         engine::Vector3 at = engine::Vector3::zero());

// A figure on the given controller ("fielder.json", "batsman.json", ...), standing at `at`.
engine::GameObject* figure(const std::string& name, const std::string& controller, const Kit& kit,
                           const std::vector<std::string>& props, engine::GameObject* parent, engine::Vector3 at);
// A part of a figure by name, wherever it sits in the rig.
engine::Transform* part(engine::GameObject& figure, const std::string& name);

// The actor that moves a figure through its scene (positions local to the figure's parent).
CutSceneActor* actor(engine::GameObject& obj, engine::Vector3 from, engine::Vector3 to, float speed = 1.4f);

// A scene's camera at `at`, looking at `lookAt` (both in world space).
engine::Camera* camera(engine::GameObject* parent, engine::Vector3 at, engine::Vector3 lookAt,
                       float fieldOfView = 40.0f);

// Across a way along the ground (to its right), and the yaw that faces along it.
engine::Vector3 across(const engine::Vector3& way);
float yawOf(const engine::Vector3& way);
// A point (or a camera's move) given as [ahead, across, up] in the frame of a walk from `start`
// along `way`, `side` being across it.
engine::Vector3 inFrame(engine::Vector3 start, engine::Vector3 way, engine::Vector3 side, engine::Vector3 p);
CameraMove inFrame(engine::Vector3 start, engine::Vector3 way, engine::Vector3 side, CameraMove c);
// A camera's move given from `origin`.
CameraMove offsetBy(CameraMove c, engine::Vector3 origin);
// The other side's mirror of a walk to the middle: across the pitch's middle (z), or through it.
engine::Vector3 mirrored(engine::Vector3 p, float sign);
engine::Vector3 mirroredThrough(engine::Vector3 p, float sign);

// A move that takes `seconds`.
CutSceneActor* timed(engine::GameObject& obj, engine::Vector3 from, engine::Vector3 to, float seconds);
engine::Transform* chest(engine::GameObject& figure);
// A scene's camera that keeps `target` in the middle of the picture while it moves (world
// positions), or stays when it starts and ends in the same place.
engine::Camera* trackingCamera(engine::GameObject* scene, const CameraMove& move, engine::Transform* target);
// Walking figures of fielder.json, standing still once there.
CutSceneActor* walker(engine::GameObject& figure, engine::Vector3 from, engine::Vector3 to, float speed);
// A figure of batsman.json (or bowler.json) playing `state`, replayed every `every` seconds when
// the state drops back to idle by itself.
CutSceneActor* performer(engine::GameObject& figure, engine::Vector3 at, float yaw, const std::string& state,
                         float every = 0);
// An invisible point the camera watches, moving with the group it stands for.
engine::GameObject* focus(engine::GameObject* scene, engine::Vector3 from, engine::Vector3 to, float seconds);

// Animator cues of the controllers' states.
void fielderMove(engine::Animator& a,
                 float blend); // fielder.json: run 0, walk 1, pick 2, throw 3, catch 4, celebrate 5
void fielderStand(engine::Animator& a);
inline constexpr float walkBlend = 1, runBlend = 0, catchBlend = 4, celebrateBlend = 5;

// UI pieces, placed by an anchor point of the parent (pivot at the same point) in reference pixels.
engine::GameObject* uiBox(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size);
engine::Image* uiImage(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                       engine::Vector2 size, engine::Color colour);
engine::Text* uiText(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                     engine::Vector2 size, const std::string& text, int fontSize,
                     engine::Color colour = engine::Color::white(),
                     engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
// The caption band across the top of a scene's picture, shown with the scene.
engine::Text* caption(engine::GameObject* scene, const std::string& text,
                      engine::Color colour = engine::Color::white());
// The gold of captions and edges.
inline constexpr engine::Color gold = engine::Color::rgb8(255, 206, 60);
// The finger-sized skip control in the lower right corner of `canvas`, `width` wide, with a gold
// edge and its label; the caller binds its press.
struct SkipControl {
    engine::GameObject* object;
    engine::Button* button;
    engine::Text* label;
};
SkipControl skipControl(engine::GameObject* canvas, float width, const std::string& label, int fontSize);
// A full-screen "LOADING..." cover over `canvas`, shown while the next scene is on its way.
engine::GameObject* loadingCover(engine::GameObject* canvas);

} // namespace CutSceneKit
