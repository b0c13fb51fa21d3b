/*
 * Builds the pieces cut-scenes are assembled from: dressed figures, moving cameras, captions and
 * overlay controls. The small helpers stack up: node, figure and uiBox create objects, actor gives
 * an object a path, and timed, walker, performer and trackingCamera set that path up for one
 * purpose. Paths are local to the object's parent, while camera positions come in as world points
 * and are converted where an actor moves the camera. Kits come from the menu manager at the time
 * of the call, so a figure wears whatever is set there when it is built.
 */
#include "game/scenes/CutSceneKit.h"

#include "engine/ui/Button.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MenuManger.h"
#include "game/match/SimpleLookAT.h"
#include "game/presentation/CutSceneActor.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneLayers.h"

#include <cmath>

using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace CutSceneKit {

namespace {
std::shared_ptr<engine::Material> plain(const std::string& name, Color c) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = c;
    return m;
}

// The game state's kit of a side, falling back to colours of its own for what is missing.
Kit sideKit(bool player) {
    // Made once and shared: index 0 is the opponent, 1 the player. Changing the colour of one of
    // these materials changes every figure that wears it.
    static const Kit ownColours[2] = {
        {plain("cut/opponentShirt", Color::rgb8(236, 190, 40)), plain("cut/opponentBody", Color::rgb8(28, 100, 60))},
        {plain("cut/playerShirt", Color::rgb8(36, 76, 170)), plain("cut/playerBody", Color::rgb8(24, 40, 96))},
    };
    // A copy of the two pointers, so the replacements below leave the shared pair as it was.
    Kit kit = ownColours[player ? 1 : 0];
    if (const MenuManger* mm = MenuManger::instancee) {
        // Shirt and body fall back separately: a side with a shirt material but no body material
        // gets its own shirt over the plain body colour.
        if (auto shirt = player ? mm->mykit : mm->enemykit) kit.shirt = shirt;
        if (auto body = player ? mm->mydress : mm->enemydress) kit.body = body;
    }
    return kit;
}

// Searches depth first, each child before its own children, and the first match wins where names
// repeat. The starting transform itself is not tested.
engine::Transform* findPart(engine::Transform& t, const std::string& name) {
    for (engine::Transform* c : t.children()) {
        if (c->gameObject().name == name) return c;
        if (engine::Transform* below = findPart(*c, name)) return below;
    }
    return nullptr;
}

// Leaves out the match's own figures (batsmen, bowler, umpire, keeper) but shows the ground, the
// fielders and the crowd.
int cutSceneMask() { return SceneLayers::mask(SceneLayers::Default) | SceneLayers::mask(SceneLayers::Crowd); }
} // namespace

Kit playerKit() { return sideKit(true); }
Kit opponentKit() { return sideKit(false); }
// As the match dresses its own figures: a bowling level swaps the two kits' pictures instead.
Kit battingKit() { return sideKit(true); }
Kit fieldingKit() { return sideKit(false); }

// The name goes into both materials: "umpire" gives cut/umpireShirt and cut/umpireBody. Each call
// makes new materials, so keep the kit to dress several figures alike.
Kit plainKit(const std::string& name, Color shirt, Color body) {
    return {plain("cut/" + name + "Shirt", shirt), plain("cut/" + name + "Body", body)};
}

std::vector<std::string> batsmanProps() { return {"Bat", "Helmet", "GloveL", "GloveR"}; }

GameObject* node(const std::string& name, GameObject* parent, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().localPosition = at;
    return g;
}

GameObject* figure(const std::string& name, const std::string& controller, const Kit& kit,
                   const std::vector<std::string>& props, GameObject* parent, Vector3 at) {
    FigureSpec spec;
    spec.name = name;
    spec.controller = controller;
    spec.shirt = kit.shirt;
    spec.body = kit.body;
    spec.props = props;
    // Must be a layer in cutSceneMask(), or the figure is missing from its own scene's picture.
    spec.layer = SceneLayers::Default;
    // A null parent puts the figure at the top of the scene, where the local position set next is
    // also its world position.
    GameObject* f = FigureBuilder::build(spec, parent ? &parent->transform() : nullptr);
    f->transform().localPosition = at;
    return f;
}

// Null when no part has that name; test it before passing it to trackingCamera, which reads its
// target at once.
engine::Transform* part(GameObject& figure, const std::string& name) { return findPart(figure.transform(), name); }

CutSceneActor* actor(GameObject& obj, Vector3 from, Vector3 to, float speed) {
    auto* a = obj.AddComponent<CutSceneActor>();
    a->from = from;
    a->to = to;
    a->speed = speed;
    // Puts the object at its start now, so it is not seen elsewhere before the actor first moves
    // it.
    obj.transform().localPosition = from;
    return a;
}

engine::Camera* camera(GameObject* parent, Vector3 at, Vector3 lookAt, float fieldOfView) {
    GameObject* g = GameObject::Create("Camera", parent);
    // Set as a world position even under a parent, and before LookAt, which takes its direction
    // from where the camera stands.
    g->transform().setPosition(at);
    g->transform().LookAt(lookAt);
    auto* cam = g->AddComponent<engine::Camera>();
    cam->depth = cameraDepth;
    cam->fieldOfView = fieldOfView;
    cam->cullingMask = cutSceneMask();
    return cam;
}

void fielderMove(engine::Animator& a, float blend) {
    // The move is chosen before action is switched on, so the figure does not enter the previous
    // move.
    a.SetFloat("Blend", blend);
    a.SetBool("action", true);
}

// Blend keeps its last value, so fielderMove has to set it again for the next move.
void fielderStand(engine::Animator& a) { a.SetBool("action", false); }

GameObject* uiBox(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    // The offset runs from the anchor, with y upwards: anchor {1, 0} with offset {-40, 40} sits 40
    // pixels in from the right edge and 40 up from the bottom.
    auto& rt = engine::RectTransform::of(*g);
    rt.setAnchor(anchor);
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return g;
}

engine::Image* uiImage(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                       Color colour) {
    auto* img = uiBox(name, parent, anchor, pos, size)->AddComponent<engine::Image>();
    img->color = colour;
    // Pictures let presses through to what lies under them; a piece that should catch them turns
    // this on again, as skipControl and loadingCover do.
    img->raycastTarget = false;
    return img;
}

engine::Text* uiText(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                     const std::string& text, int fontSize, Color colour, engine::Text::Alignment alignment) {
    auto* t = uiBox(name, parent, anchor, pos, size)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = colour;
    t->bold = true;
    t->alignment = alignment;
    return t;
}

engine::Text* caption(GameObject* scene, const std::string& text, Color colour) {
    GameObject* canvas = GameObject::Create("Caption", scene);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = captionOrder;
    // Hangs from the top edge: offset -40 and height 130 make it cover 40 to 170 pixels below the
    // top.
    engine::Image* band =
        uiImage("Band", canvas, {0.5f, 1.0f}, {0, -40}, {1920, 130}, Color{0.02f, 0.05f, 0.12f, 0.72f});
    return uiText("Text", &band->gameObject(), {0.5f, 0.5f}, {0, 0}, {1800, 120}, text, 76, colour);
}

SkipControl skipControl(GameObject* canvas, float width, const std::string& label, int fontSize) {
    engine::Image* skip = uiImage("Skip", canvas, {1, 0}, {-40, 40}, {width, 130}, Color{0.05f, 0.08f, 0.16f, 0.8f});
    // The button sits on this image, which has to catch the presses for it.
    skip->raycastTarget = true;
    uiImage("Edge", &skip->gameObject(), {0.5f, 1}, {0, 0}, {width, 8}, gold);
    // Lowered by 4, half the 8-pixel edge, which centres the label in the part of the box below
    // the edge.
    engine::Text* text =
        uiText("Label", &skip->gameObject(), {0.5f, 0.5f}, {0, -4}, {width - 20, 110}, label, fontSize);
    auto* button = skip->gameObject().AddComponent<engine::Button>();
    button->pressedScale = 0.94f;
    return {&skip->gameObject(), button, text};
}

GameObject* loadingCover(GameObject* canvas) {
    engine::Image* loading =
        uiImage("Loading", canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, Color{0.02f, 0.04f, 0.1f, 1.0f});
    // Catches presses, so the controls under the cover cannot be used while the next scene loads.
    loading->raycastTarget = true;
    uiText("Text", &loading->gameObject(), {0.5f, 0.5f}, {0, 0}, {1200, 160}, "LOADING...", 96, gold);
    return &loading->gameObject();
}

// A quarter turn on the ground that drops any height: {0, 0, 1} gives {1, 0, 0}, and {1, 0, 0}
// gives {0, 0, -1}. The length of a level way is kept.
Vector3 across(const Vector3& way) { return {way.z, 0.0f, -way.x}; }
// Degrees from +z towards +x: {0, 0, 1} gives 0 and {1, 0, 0} gives 90.
float yawOf(const Vector3& way) { return std::atan2(way.x, way.z) * engine::Mathf::Rad2Deg; }

// Here p.y is across and p.z is up, unlike world axes. From {10, 0, 0} along {1, 0, 0} with side
// {0, 0, -1}, p {2, 3, 1.5} lands on {12, 1.5, -3}. The way and side need length 1 for p to be in
// metres.
Vector3 inFrame(Vector3 start, Vector3 way, Vector3 side, Vector3 p) {
    return start + way * p.x + side * p.y + Vector3{0, p.z, 0};
}

// Only the two end points change; the move keeps its duration and field of view.
CameraMove inFrame(Vector3 start, Vector3 way, Vector3 side, CameraMove c) {
    c.from = inFrame(start, way, side, c.from);
    c.to = inFrame(start, way, side, c.to);
    return c;
}

CameraMove offsetBy(CameraMove c, Vector3 origin) {
    c.from = origin + c.from;
    c.to = origin + c.to;
    return c;
}

// With sign 1 the point is unchanged. With -1, {2, 0, 3} becomes {2, 0, -3} here and {-2, 0, -3}
// in mirroredThrough, a half turn about the vertical axis.
Vector3 mirrored(Vector3 p, float sign) { return {p.x, p.y, p.z * sign}; }
Vector3 mirroredThrough(Vector3 p, float sign) { return {p.x * sign, p.y, p.z * sign}; }

CutSceneActor* timed(GameObject& obj, Vector3 from, Vector3 to, float seconds) {
    // Speed is distance over time: 6 m in 4 s gives 1.5. Seconds must be above 0, and equal ends
    // give speed 0.
    return actor(obj, from, to, (to - from).magnitude() / seconds);
}

engine::Transform* chest(GameObject& figure) { return part(figure, "Chest"); }

engine::Camera* trackingCamera(GameObject* scene, const CameraMove& move, engine::Transform* target) {
    engine::Camera* cam = camera(scene, move.from, target->position(), move.fieldOfView);
    const engine::Transform& frame = scene->transform();
    // The move is in world positions but an actor works in its parent's space; without the
    // conversion a scene placed or turned away from the origin would shift the camera's path.
    timed(cam->gameObject(), frame.InverseTransformPoint(move.from), frame.InverseTransformPoint(move.to), move.seconds)
        ->faceTravel = false;
    // Turns the camera to the target as both move, which is why the actor is told not to face its
    // travel.
    cam->gameObject().AddComponent<SimpleLookAT>()->target = target;
    return cam;
}

CutSceneActor* walker(GameObject& figure, Vector3 from, Vector3 to, float speed) {
    CutSceneActor* a = actor(figure, from, to, speed);
    // Starts the walk when the actor is shown; without the cue the figure would slide along in its
    // standing pose.
    a->onShow = [](Animator& an) { fielderMove(an, walkBlend); };
    a->onArrive = fielderStand;
    return a;
}

CutSceneActor* performer(GameObject& figure, Vector3 at, float yaw, const std::string& state, float every) {
    CutSceneActor* a = actor(figure, at, at);
    a->arriveYaw = yaw;
    // The state name is captured by copy, as the cue runs long after this call has returned.
    a->onShow = [state](Animator& an) { an.Play(state); };
    // Start and end are the same place, so showing and arriving share one cue and the figure
    // performs on the spot.
    a->onArrive = a->onShow;
    a->recueEvery = every;
    return a;
}

// Its transform can serve as the target of trackingCamera, so the picture follows a group smoothly
// instead of one figure's moving body.
GameObject* focus(GameObject* scene, Vector3 from, Vector3 to, float seconds) {
    GameObject* f = node("Focus", scene);
    timed(*f, from, to, seconds)->faceTravel = false;
    return f;
}

} // namespace CutSceneKit
