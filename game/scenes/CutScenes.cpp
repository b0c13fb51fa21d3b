/*
 * Builds the scene graph of every cut-scene under one root and hands the scenes to the director,
 * CutManager. Each builder fetches its placement record, makes a scene node, fills it with figures
 * whose components move and animate them, and adds a camera aimed at a figure or a focus node.
 * Positions are authored in differing frames (the gate's, a popping crease's, the scene's own or
 * none), so each builder converts them before use. Animation is cued through callbacks set on the
 * actors, which run later, when the scene plays. build() makes the director first, then the scenes
 * and the overlay, then hides them, and adds the result banners last.
 */
#include "game/scenes/CutScenes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/EntraceCameraFOllow.h"
#include "game/match/FakeFielder.h"
#include "game/match/FakeFielderCamp.h"
#include "game/match/ResetPosition.h"
#include "game/match/Running.h"
#include "game/match/SmoothFollow.h"
#include "game/presentation/BatsmanCelebrationCutsceneManager.h"
#include "game/presentation/BowlerCelebrationCutsceneManager.h"
#include "game/presentation/BowlerWarmupCutsceneManager.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/CutSceneActor.h"
#include "game/presentation/MoveWithMe.h"
#include "game/scenes/CutSceneKit.h"
#include "game/scenes/CutSceneOverlays.h"
#include "game/scenes/CutScenePlacements.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/StadiumDressing.h"

#include <cmath>
#include <string>

using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace CutSceneKit;

namespace {

// ---- Where things happen

const CutScenePlacement& placed(const char* scene) { return CutScenePlacements::of(scene); }

// The bowler's end has the greater z. Each popping crease lies in front of its stumps, towards the
// other end, hence a subtraction here and an addition in batsmanCrease().
constexpr float kBowlerCreaseZ = StadiumDressing::bowlerStumps.z - StadiumDressing::poppingCreaseDistance;
// Looked up on each call and not kept in a constant, so scenes built after a reload use the new
// gate.
Vector3 gate() { return placed("Shared").point("gate"); }
// The striker's stance at his popping crease.
Vector3 batsmanCrease() {
    return {placed("Shared").number("creaseSide"), 0.0f,
            StadiumDressing::batsmanStumps.z + StadiumDressing::poppingCreaseDistance};
}
// A point given from the bowler's popping crease.
Vector3 fromBowlerCrease(Vector3 p) { return {p.x, p.y, kBowlerCreaseZ + p.z}; }
// One interval for the batsman's and the bowler's celebrations, so an edit to it changes both
// scenes.
float celebrationLoop() { return placed("Shared").number("celebrationLoop"); }

// From the gate towards the middle.
Vector3 inward() { return (Vector3::zero() - gate()).normalized(); }

GameObject* scene(const std::string& name, GameObject* root) { return node(name, root); }

// ---- The opening

// The fielding side walks out behind the two umpires, the camera backing away before them.
GameObject* entrance(GameObject* root) {
    const CutScenePlacement& p = placed("Entrance");
    // The speed is derived, so the figures finish their walk just as the focus finishes its own:
    // with a walk of 12 in 8 seconds both move at 1.5 and the side stays in frame.
    const float seconds = p.number("seconds"), walk = p.number("walk"), speed = walk / seconds;
    GameObject* s = scene("Entrance", root);
    // The frame of the scene: d runs from the gate towards the middle and l across it. Everything
    // below is laid out along these two, so the procession turns with the gate if that point
    // moves.
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = gate() + d * p.number("fromGate");
    const Kit umpire = plainKit("umpire", Color::rgb8(240, 240, 236), Color::rgb8(30, 30, 36));
    const float ahead = p.number("umpiresAhead"), apart = p.number("umpiresApart");
    for (int i = 0; i < 2; ++i) {
        // "umpiresApart" is measured from the centre line to each umpire, so the gap between the
        // two is twice that value.
        const Vector3 at = start + d * ahead + l * (i == 0 ? -apart : apart);
        walker(*figure("Umpire" + std::to_string(i + 1), "fielder.json", umpire, {}, s, at), at, at + d * walk, speed);
    }
    // Eleven in rows of 1, 2, 3, 3, 2, the captain leading.
    const int rows[] = {1, 2, 3, 3, 2};
    // rowGap separates the rows along the walk, fileGap the figures within a row.
    const float rowGap = p.number("rowGap"), fileGap = p.number("fileGap");
    const Kit side = fieldingKit();
    int n = 0;
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < rows[r]; ++k) {
            // Centres each row on the line of the walk: in a row of three, k = 0, 1, 2 gives -1, 0
            // and 1 times fileGap; in a row of two it gives -0.5 and 0.5.
            const float lateral = (static_cast<float>(k) - 0.5f * static_cast<float>(rows[r] - 1)) * fileGap;
            const Vector3 at = start - d * (rowGap * static_cast<float>(r)) + l * lateral;
            // Every figure is moved by the same d * walk at the same speed, so the formation keeps
            // its shape to the end. A speed of their own for some would pull it apart.
            walker(*figure("Fielder" + std::to_string(++n), "fielder.json", side, {}, s, at), at, at + d * walk, speed);
        }
    // The focus trails the captain by this much at both ends of its path, so the camera looks into
    // the body of the side. With a walk of 12 and 3 behind, it goes from -3 to 9, which is again
    // 12 in all.
    const float behind = p.number("focusBehind");
    const Vector3 up{0, p.number("focusHeight"), 0};
    GameObject* f = focus(s, start - d * behind + up, start + d * (walk - behind) + up, seconds);
    // The camera's ahead, across and up values become world positions here. The focus is passed as
    // a transform, so the aim follows it as it moves.
    trackingCamera(s, inFrame(start, d, l, p.camera("camera")), &f->transform());
    caption(s, "THE TEAMS TAKE THE FIELD");
    return s;
}

// The two openers walk out side by side; the camera walks backwards before them.
GameObject* openersWalkOut(GameObject* root) {
    const CutScenePlacement& p = placed("BatsmenWalkOut");
    const float seconds = p.number("seconds"), walk = p.number("walk"), speed = walk / seconds;
    GameObject* s = scene("BatsmenWalkOut", root);
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = gate() + d * p.number("fromGate");
    const Kit side = battingKit();
    const float apart = p.number("apart");
    for (int i = 0; i < 2; ++i) {
        // Both openers start level with the start point, each "apart" from the centre line.
        const Vector3 at = start + l * (i == 0 ? -apart : apart);
        walker(*figure("Batsman" + std::to_string(i + 1), "fielder.json", side, batsmanProps(), s, at), at,
               at + d * walk, speed);
    }
    const Vector3 up{0, p.number("focusHeight"), 0};
    // Goes level with the openers over the same distance and time, so whatever follows it keeps
    // pace with them.
    GameObject* f = focus(s, start + up, start + d * walk + up, seconds);
    const Vector3 camAt = inFrame(start, d, l, p.point("cameraAt"));
    // The record gives this camera a single place and no move, so the components added below drive
    // it from the focus node.
    GameObject* cam = &camera(s, camAt, f->transform().position(), p.number("fieldOfView"))->gameObject();
    cam->AddComponent<ResetPosition>();
    auto* pace = cam->AddComponent<MoveWithMe>();
    pace->target = f;
    // The gap along world z between the camera and the focus as they stand now, so both have to be
    // in place before this line. It is taken on the world axis, not along d.
    pace->offset_z = camAt.z - f->transform().position().z;
    cam->AddComponent<EntraceCameraFOllow>()->target = &f->transform();
    caption(s, "THE OPENERS WALK OUT");
    return s;
}

// The bowler limbers up at his mark: standing or jogging in.
GameObject* bowlerWarmUp(GameObject* root) {
    const CutScenePlacement& p = placed("BowlerWarmUp");
    GameObject* s = scene("BowlerWarmUp", root);
    auto* manager = s->AddComponent<BowlerWarmupCutsceneManager>();
    const Kit side = fieldingKit();
    // "mark" is authored from the bowler's popping crease; the jog's start and both cameras are
    // authored from the mark, so moving it shifts the whole scene together.
    const Vector3 mark = fromBowlerCrease(p.point("mark"));
    const float facing = p.number("facing");

    // Each variant has its own node with its own figure and camera, so it can be shown or hidden
    // as one object.
    manager->cutScene1 = node("Standing", s);
    GameObject* standing = figure("Bowler", "bowler.json", side, {"HeldBall"}, manager->cutScene1, mark);
    performer(*standing, mark, facing, "idle");
    trackingCamera(manager->cutScene1, offsetBy(p.camera("standingCamera"), mark), chest(*standing));

    manager->cutScene2 = node("Jogging", s);
    GameObject* jogger = figure("Bowler", "runner.json", side, {"HeldBall"}, manager->cutScene2, mark);
    // He jogs in to the same mark where the standing bowler waits and turns to the same heading on
    // arrival, so the two variants end alike.
    actor(*jogger, mark + p.point("jogFrom"), mark, p.number("jogSpeed"))->arriveYaw = facing;
    manager->Players = jogger->GetComponent<Animator>();
    manager->Players->setEnabled(false);
    trackingCamera(manager->cutScene2, offsetBy(p.camera("joggingCamera"), mark), chest(*jogger));
    caption(s, "WARMING UP");
    return s;
}

// The captains meet in the middle with the umpire while the VS card shows the two sides.
GameObject* vsShow(GameObject* root) {
    const CutScenePlacement& p = placed("VSshow");
    GameObject* s = scene("VSshow", root);
    const Kit sides[2] = {playerKit(), opponentKit()};
    for (int i = 0; i < 2; ++i) {
        // One authored path serves both captains: the sign mirrors it for the second, so an edit
        // to the record moves the two together and they still meet.
        const float sign = i == 0 ? -1.0f : 1.0f;
        GameObject* captain = figure(i == 0 ? "Captain" : "OpponentCaptain", "fielder.json", sides[i], {}, s, {});
        CutSceneActor* a = walker(*captain, mirrored(p.point("captainFrom"), sign),
                                  mirrored(p.point("captainTo"), sign), p.number("captainSpeed"));
        // Opposite headings once they stop, so the captains face each other for the handshake.
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onArrive = [](Animator& an) { fielderMove(an, catchBlend); }; // hands out to shake
    }
    GameObject* umpire = figure("Umpire", "umpire.json",
                                plainKit("umpire", Color::rgb8(240, 240, 236), Color::rgb8(30, 30, 36)), {}, s, {});
    performer(*umpire, p.point("umpire"), p.number("umpireYaw"), "idle"); // beyond them, facing the camera
    // The focus stays where it is and the camera move is used as authored, with no frame applied:
    // the captains walk into the shot.
    GameObject* f = node("Focus", s, p.point("focus"));
    trackingCamera(s, p.camera("camera"), &f->transform());
    return s;
}

// The striker's last steps to the crease before he takes guard.
GameObject* walkIn(GameObject* root) {
    const CutScenePlacement& p = placed("WalkIn");
    GameObject* s = scene("WalkIn", root);
    GameObject* striker = figure("Striker", "batsman.json", battingKit(), batsmanProps(), s, {});
    const Vector3 crease = batsmanCrease();
    // "from" is an offset from the crease, and the walk ends on the crease itself.
    CutSceneActor* a = actor(*striker, crease + p.point("from"), crease, p.number("speed"));
    a->arriveYaw = p.number("facing");
    // Figures built from batsman.json have their clips started by name, while those from
    // fielder.json are driven through fielderMove. A callback has to suit the file its figure was
    // built from.
    a->onShow = [](Animator& an) { an.Play("run"); };
    a->onArrive = [](Animator& an) { an.Play("idle"); };
    // The aim follows his chest, but the camera's path is not offset by the crease. A change of
    // "creaseSide" therefore moves the striker and leaves the camera's track where it was.
    trackingCamera(s, p.camera("camera"), chest(*striker));
    caption(s, "TAKING GUARD");
    return s;
}

// ---- Wickets

// The dismissed batsman trudges off towards the gate; two fielders celebrate behind him. His card
// is on the overlay.
GameObject* batsmanOut(GameObject* root) {
    const CutScenePlacement& p = placed("BatsmanOut");
    GameObject* s = scene("BatsmanOut", root);
    const Vector3 start = batsmanCrease() + p.point("fromCrease");
    // The frame here runs from the batsman to the gate, not from the gate to the middle, so
    // "ahead" in this record means the way he walks off.
    const Vector3 off = (gate() - start).normalized(), l = across(off);
    GameObject* out = figure("OutBatsman", "batsman.json", battingKit(), batsmanProps(), s, {});
    CutSceneActor* a = actor(*out, start, start + off * p.number("walk"), p.number("speed"));
    a->onShow = [](Animator& an) { an.Play("walkoff"); };
    const Kit field = fieldingKit();
    for (int i = 0; i < 2; ++i) {
        // x counts along his walk and y across it; z is not used. A point of {-3, 2, 0} stands 3
        // behind his starting place and 2 to the side.
        const Vector3 q = p.point(i == 0 ? "fielder1" : "fielder2");
        const Vector3 at = start + off * q.x + l * q.y;
        // Start and end are the same point, so the fielder celebrates on the spot and needs no
        // speed.
        CutSceneActor* c = actor(*figure("Fielder" + std::to_string(i + 1), "fielder.json", field, {}, s, at), at, at);
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
    }
    trackingCamera(s, inFrame(start, off, l, p.camera("camera")), chest(*out));
    return s;
}

// The next batsman walks in from the gate.
GameObject* batsmanIn(GameObject* root) {
    const CutScenePlacement& p = placed("BatsmanIn");
    GameObject* s = scene("BatsmanIn", root);
    const Vector3 d = inward(), l = across(d);
    const Vector3 start = gate() + d * p.number("fromGate");
    // Walkers in these scenes are built from fielder.json even in batting kit with bat and pads;
    // batsman.json serves the men who are cued by clip name.
    GameObject* in = figure("NewBatsman", "fielder.json", battingKit(), batsmanProps(), s, {});
    // The speed is authored directly, so the time to arrive follows from it: a walk of 10 at a
    // speed of 2 takes 5 seconds.
    walker(*in, start, start + d * p.number("walk"), p.number("speed"));
    trackingCamera(s, inFrame(start, d, l, p.camera("camera")), chest(*in));
    caption(s, "NEW BATSMAN");
    return s;
}

// ---- Celebrations

GameObject* batsmanCelebration(GameObject* root) {
    const CutScenePlacement& p = placed("BatsmanCelebration");
    GameObject* s = scene("BatsmanCelebration", root);
    // The two shots hang under nodes of their own, each with its camera, while the caption belongs
    // to the scene node and so spans both.
    auto* manager = s->AddComponent<BatsmanCelebrationCutsceneManager>();
    const Kit side = battingKit();
    const Vector3 crease = batsmanCrease();
    const float loop = celebrationLoop();

    // The striker raises his bat to the crowd at the crease.
    manager->cutScene1 = node("BatRaised", s);
    GameObject* striker = figure("Striker", "batsman.json", side, batsmanProps(), manager->cutScene1, {});
    // The loop time has him cued again, so the raised bat does not end with one pass of the clip.
    performer(*striker, crease, p.number("facing"), "celebrate", loop);
    trackingCamera(manager->cutScene1, offsetBy(p.camera("raisedCamera"), crease), chest(*striker));

    // Both batsmen run to meet mid-pitch and celebrate together.
    manager->cutScene2 = node("TogetherMidPitch", s);
    for (int i = 0; i < 2; ++i) {
        // Both runs come from one authored pair of points, turned about by the sign, so the
        // batsmen approach from opposite sides.
        const float sign = i == 0 ? -1.0f : 1.0f;
        GameObject* b =
            figure(i == 0 ? "Striker" : "Partner", "batsman.json", side, batsmanProps(), manager->cutScene2, {});
        CutSceneActor* a = actor(*b, mirroredThrough(p.point("runFrom"), sign), mirroredThrough(p.point("runTo"), sign),
                                 p.number("runSpeed"));
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onShow = [](Animator& an) { an.Play("run"); };
        a->onArrive = [](Animator& an) { an.Play("celebrate"); };
        // Cues the arrival callback again at this interval, so the celebration is repeated after
        // they have met.
        a->recueEvery = loop;
    }
    GameObject* f = node("Focus", manager->cutScene2, p.point("focus"));
    trackingCamera(manager->cutScene2, p.camera("togetherCamera"), &f->transform());
    caption(s, "TARGET REACHED!", gold);
    return s;
}

// captionText is an output: it receives the caption made at the end. build() binds it to the
// director's own pointer, which gives the director a handle on the words.
GameObject* bowlerCelebration(GameObject* root, engine::Text*& captionText) {
    const CutScenePlacement& p = placed("BowlerCelebration");
    GameObject* s = scene("BowlerCelebration", root);
    auto* manager = s->AddComponent<BowlerCelebrationCutsceneManager>();
    const Kit side = fieldingKit();
    // Serves as the place of the first shot and as the start of the bowler's run in the second, so
    // he does not jump between them.
    const Vector3 followThrough = fromBowlerCrease(p.point("followThrough"));

    // Arms up where his follow-through ended.
    manager->cutScene1 = node("ArmsUp", s);
    GameObject* alone = figure("Bowler", "bowler.json", side, {}, manager->cutScene1, {});
    performer(*alone, followThrough, p.number("facing"), "celebrate", celebrationLoop());
    trackingCamera(manager->cutScene1, offsetBy(p.camera("armsUpCamera"), followThrough), chest(*alone));

    // He runs off down the pitch, the keeper and the slip running to join him.
    manager->cutScene2 = node("RunToTeam", s);
    const Vector3 meet = p.point("meet");
    struct Runner {
        const char* name;
        Vector3 from, to;
        float speed;
    };
    // The keeper's and the slip's end points are offsets from "meet", while their starting points
    // are used as authored. Moving "meet" shifts all three arrivals and the focus, but no start.
    const Runner runners[] = {{"Bowler", followThrough, meet, p.number("bowlerSpeed")},
                              {"Keeper", p.point("keeperFrom"), meet + p.point("keeperTo"), p.number("keeperSpeed")},
                              {"Slip", p.point("slipFrom"), meet + p.point("slipTo"), p.number("slipSpeed")}};
    for (const Runner& r : runners) {
        CutSceneActor* a =
            actor(*figure(r.name, "fielder.json", side, {}, manager->cutScene2, {}), r.from, r.to, r.speed);
        // The blend set on show carries the run, and the one set on arrival replaces it; without
        // the second they would go on running on the spot.
        a->onShow = [](Animator& an) { fielderMove(an, runBlend); };
        a->onArrive = [](Animator& an) { fielderMove(an, celebrateBlend); };
    }
    GameObject* f = node("Focus", manager->cutScene2, meet + p.point("meetFocus"));
    trackingCamera(manager->cutScene2, p.camera("runCamera"), &f->transform());

    // The whole side jumps in a ring, not all in step.
    manager->cutScene3 = node("Huddle", s);
    const Vector3 centre = p.point("huddle");
    const float radius = p.number("huddleRadius"), pace = p.number("huddlePace"), step = p.number("huddlePaceStep");
    for (int i = 0; i < 5; ++i) {
        // Five figures at 72 degrees fill the circle, so the count and the angle have to change
        // together. Figure 0, the bowler, stands at +z from the centre; with a radius of 2, figure
        // 1 is at about x 1.90, z 0.62.
        const float a = static_cast<float>(i) * 72.0f * engine::Mathf::Deg2Rad;
        const Vector3 at = centre + Vector3{std::sin(a), 0, std::cos(a)} * radius;
        GameObject* g =
            figure(i == 0 ? "Bowler" : "Fielder" + std::to_string(i), "fielder.json", side, {}, manager->cutScene3, at);
        CutSceneActor* c = actor(*g, at, at);
        // Turns each of them to face the middle of the ring.
        c->arriveYaw = yawOf(centre - at);
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
        // Differing playback speeds make the jumps drift apart: a pace of 0.9 with a step of 0.05
        // gives 0.9 for the first and 1.1 for the fifth.
        g->GetComponent<Animator>()->speed = pace + step * static_cast<float>(i);
    }
    GameObject* h = node("Focus", manager->cutScene3, centre + p.point("huddleFocus"));
    trackingCamera(manager->cutScene3, offsetBy(p.camera("huddleCamera"), centre), &h->transform());

    // Attached to the scene node and not to one of the stages, so it does not go away when a stage
    // is hidden.
    captionText = caption(s, "WICKET!", gold);
    return s;
}

// The bowler after a boundary: he trudges back to his mark, jogs back, or crouches with his hand
// on the turf, as his animator's "Blend" (drawn by the director) says. Child 0 is the camera, child
// 1 the bowler.
GameObject* bowlerDismay(GameObject* root, const std::string& name, const std::string& text) {
    // The scenes for a six and a four both read this one record, so an edit changes the two. Only
    // the node's name and the caption differ.
    const CutScenePlacement& p = placed("BowlerDismay");
    GameObject* s = scene(name, root);
    const Vector3 start = fromBowlerCrease(p.point("start"));
    const Vector3 offset = p.point("cameraOffset");
    const Vector3 chestHeight{0, p.number("chestHeight"), 0};
    // Made before the bowler so that it becomes child 0. Anything added to the scene ahead of
    // these two would shift the child order.
    engine::Camera* cam = camera(s, start + chestHeight + offset, start + chestHeight, p.number("fieldOfView"));
    GameObject* bowler = figure("Bowler", "fielder.json", fieldingKit(), {}, s, {});
    // No speed is given, as the pace callback below supplies it.
    CutSceneActor* a = actor(*bowler, start, start + p.point("walkTo"));
    a->onShow = [](Animator& an) { an.SetBool("action", true); };
    // Asked while the scene plays, because the blend is not known when it is built. A blend of 0
    // gives the run speed, 1 the walk speed and 2 gives zero, so the crouching bowler stays put.
    // The speeds are captured by value, so the callback does not depend on the record still
    // existing.
    a->pace = [run = p.number("runSpeed"), walk = p.number("walkSpeed")](const Animator& an) {
        const float blend = an.GetFloat("Blend");
        return blend < 0.5f ? run : blend < 1.5f ? walk : 0.0f;
    };
    cam->gameObject().AddComponent<ResetPosition>();
    auto* follow = cam->gameObject().AddComponent<SmoothFollow>();
    follow->target = chest(*bowler);
    // The same offset placed the camera above, so the follow begins from about where the camera
    // already stands.
    follow->offset = offset;
    caption(s, text, gold);
    return s;
}

// Four cheerleaders dance on a stage beyond the rope, pompoms in hand, not all in step. The scene
// is turned so that the stage stands off the pitch's line, with the crowd behind it and the sun on
// the dancers.
GameObject* cheerleaders(GameObject* root) {
    const CutScenePlacement& p = placed("Cheerleaders");
    GameObject* s = scene("Cheerleaders", root);
    // The turn applies to all children of the scene, so they are laid out below as if there were
    // none. The camera's move is the exception and is converted by hand further down.
    s->transform().localRotation = engine::Quaternion::Euler(0, p.number("sceneYaw"), 0);
    // In the scene's own frame.
    const Vector3 stage{0.0f, 0.0f, StadiumDressing::boundaryRadius + p.number("beyondRope")};
    const Vector3 size = p.point("stageSize");
    // A box is centred on its node, so it is raised by half its height to rest on the ground. With
    // a height of 1 the centre is at 0.5 and the top, where the dancers stand, at 1.
    GameObject* platform = node("Stage", s, stage + Vector3{0, size.y * 0.5f, 0});
    auto stageMaterial = std::make_shared<engine::Material>("cut/stage");
    stageMaterial->color = Color::rgb8(120, 36, 120);
    platform->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::box(size), stageMaterial);
    // One material is shared by all the pompoms, so a change to it shows on every one.
    auto pompom = std::make_shared<engine::Material>("cut/pompom");
    pompom->color = gold;
    pompom->emissionColor = Color{0.3f, 0.24f, 0.05f};
    const Kit kit = plainKit("cheerleader", Color::rgb8(236, 64, 150), Color::rgb8(246, 246, 246));
    const float first = p.number("firstDancer"), gap = p.number("dancerGap"), facing = p.number("facing");
    const float pace = p.number("dancePace"), step = p.number("dancePaceStep");
    for (int i = 0; i < 4; ++i) {
        // Counted from the first dancer along the stage: a first of -3 with a gap of 2 gives -3,
        // -1, 1 and 3. "firstDancer" may be negative, which is why it is not declared as a
        // distance.
        const Vector3 at = stage + Vector3{first + gap * static_cast<float>(i), size.y, 0};
        GameObject* g = figure("Cheerleader" + std::to_string(i + 1), "fielder.json", kit, {}, s, at);
        CutSceneActor* c = actor(*g, at, at);
        c->arriveYaw = facing;
        c->onShow = [](Animator& an) { fielderMove(an, celebrateBlend); };
        // i % 3 gives three different speeds, so the fourth dancer keeps time with the first, at
        // the far end of the line.
        g->GetComponent<Animator>()->speed = pace + step * static_cast<float>(i % 3);
        // A hand the figure does not have is passed over, leaving that side without a pompom. The
        // others hang from the hand's own transform and swing with it.
        for (const char* hand : {"HandL", "HandR"})
            if (engine::Transform* t = part(*g, hand))
                node("Pompom", &t->gameObject(), {0, -0.12f, 0})
                    ->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.14f), pompom);
    }
    GameObject* f = node("Focus", s, stage + p.point("focus"));
    const engine::Transform& frame = s->transform();
    // The move is first shifted to the stage in the scene's frame and then turned into world
    // space. The order matters, as the stage's place is itself a local one. The focus needs no
    // such step, being a child of the turned scene.
    CameraMove move = offsetBy(p.camera("camera"), stage);
    move.from = frame.TransformPoint(move.from);
    move.to = frame.TransformPoint(move.to);
    trackingCamera(s, move, &f->transform());
    caption(s, "BOUNDARY!", gold);
    return s;
}

// ---- The ball in the field

// A fielder runs in with the ball and throws it to the keeper. Child 0 is the camera that chases
// him, child 1 the fielder (FakeFielder).
GameObject* oneFielder(GameObject* root) {
    const CutScenePlacement& p = placed("FakeOneFielder");
    GameObject* s = scene("FakeOneFielder", root);
    const Vector3 start = p.point("start");
    // His line runs from the start to the foot of the batsman's stumps. The camera, the release
    // point and his heading are all derived from it, so "start" must not lie on the stumps.
    const Vector3 way = (Vector3{0, 0, StadiumDressing::batsmanStumps.z} - start).normalized();
    const float yaw = yawOf(way);

    const float behind = p.number("cameraBehind");
    // Created ahead of the fielder to be child 0, and set back along his line by the same distance
    // as the mark it chases.
    GameObject* cam =
        &camera(s, start - way * behind + Vector3{0, p.number("cameraHeight"), 0}, start, p.number("fieldOfView"))
             ->gameObject();
    // Replaces the aim at the start point that camera() was given: the record fixes the pitch, and
    // the yaw matches the fielder's.
    cam->transform().setEulerAngles({p.number("cameraPitch"), yaw, 0.0f});
    cam->AddComponent<ResetPosition>();

    GameObject* fielder = figure("Fielder", "fakefielder.json", fieldingKit(), {"HeldBall"}, s, start);
    fielder->transform().localRotation = engine::Quaternion::Euler(0, yaw, 0);
    fielder->AddComponent<ResetPosition>();
    auto* fake = fielder->AddComponent<FakeFielder>();
    // The ball in his hand and the ball in flight are separate objects. Without a held ball on the
    // figure, fakeball1 is left as it was.
    if (engine::Transform* held = part(*fielder, "HeldBall")) fake->fakeball1 = &held->gameObject();
    // The mark is a child of the fielder, so it travels and turns with him at a fixed distance
    // behind.
    cam->AddComponent<FakeFielderCamp>()->target = node("CameraMark", fielder, {0, 0, -behind});

    // The throw: from where his run ends, flat and fast to the keeper's gloves.
    GameObject* ball = node("ThrownBall", s);
    ball->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(0.05f), FigureBuilder::sharedMaterial("ball"));
    // "release" is measured along his line from the start, so it has to agree with where his run
    // ends or the ball leaves from the wrong place.
    const Vector3 release = start + way * p.number("release") + Vector3{0, p.number("releaseHeight"), 0};
    const Vector3 gloves = p.point("gloves");
    // The ball is moved by the same component as the figures. The z of "gloves" is counted from
    // the batsman's stumps; its x and y are used as authored.
    actor(*ball, release, Vector3{gloves.x, gloves.y, StadiumDressing::batsmanStumps.z + gloves.z},
          p.number("throwSpeed"))
        ->faceTravel = false;
    // Starts inactive so that it is not seen while he still has the ball in hand; fakeball2 gives
    // him the handle to it.
    ball->SetActive(false);
    fake->fakeball2 = ball;
    return s;
}

// The batsmen run two. Child 0 and 1 are the runners; their parent turns the pitch onto its x
// axis, as the runners expect.
GameObject* runners(GameObject* root) {
    const CutScenePlacement& p = placed("Runners");
    GameObject* s = scene("Runners", root);
    s->transform().localRotation = engine::Quaternion::Euler(0, p.number("sceneYaw"), 0); // local x: world -z
    // Local x is world -z, so the ends are negated: a crease at z = 9 lies at x = -9. This holds
    // only while "sceneYaw" gives that quarter turn; another angle would take the lanes off the
    // pitch.
    const float batsmanEnd = -batsmanCrease().z, bowlerEnd = -kBowlerCreaseZ, side = p.number("laneSide");
    const Kit kit = battingKit();
    struct Lane {
        const char* name;
        float startX, otherX, side, yaw;
    };
    // The striker sets off from the batsman's end, his partner from the bowler's.
    const Lane lanes[] = {{"Striker", batsmanEnd, bowlerEnd, side, -90.0f},
                          {"Partner", bowlerEnd, batsmanEnd, -side, 90.0f}};
    Running* made[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Lane& lane = lanes[i];
        GameObject* g = figure(lane.name, "runner.json", kit, batsmanProps(), s, {lane.startX, 0, lane.side});
        g->transform().localRotation = engine::Quaternion::Euler(0, lane.yaw, 0);
        made[i] = g->AddComponent<Running>();
    }
    // A second loop, so that both runners exist before any target node does. Making the targets in
    // the first loop would put the striker's at child 1 and 2 and push the partner back.
    for (int i = 0; i < 2; ++i) {
        const Lane& lane = lanes[i];
        // target1 is the runner's own starting place and target2 the other end of the same lane,
        // so he runs straight and does not cross his partner's path.
        made[i]->target1 = &node(std::string(lane.name) + "Home", s, {lane.startX, 0, lane.side})->transform();
        made[i]->target2 = &node(std::string(lane.name) + "Far", s, {lane.otherX, 0, lane.side})->transform();
    }
    GameObject* f = node("Focus", s, p.point("focus"));
    trackingCamera(s, p.camera("camera"), &f->transform());
    caption(s, "TAKING TWO");
    return s;
}

// A dot ball fielded near the pitch: the batsmen meet mid-pitch and touch gloves.
GameObject* handShake(GameObject* root) {
    const CutScenePlacement& p = placed("HandShake");
    GameObject* s = scene("HandShake", root);
    const Kit side = battingKit();
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        // Built from fielder.json, as the walk and the held-out gloves are driven through
        // fielderMove-style blends and not by clip name.
        GameObject* b = figure(i == 0 ? "Striker" : "Partner", "fielder.json", side, batsmanProps(), s, {});
        CutSceneActor* a =
            walker(*b, mirrored(p.point("from"), sign), mirrored(p.point("to"), sign), p.number("speed"));
        // Opposite headings on arrival turn the two towards each other.
        a->arriveYaw = i == 0 ? 0.0f : 180.0f;
        a->onArrive = [](Animator& an) { fielderMove(an, catchBlend); }; // gloves out
    }
    GameObject* f = node("Focus", s, p.point("focus"));
    trackingCamera(s, p.camera("camera"), &f->transform());
    caption(s, "DOT BALL");
    return s;
}

// A dot ball: the striker stands in the heat between balls, the camera closing on him.
GameObject* playerSweat(GameObject* root) {
    const CutScenePlacement& p = placed("PlayerSweat");
    GameObject* s = scene("PlayerSweat", root);
    GameObject* striker = figure("Striker", "batsman.json", battingKit(), batsmanProps(), s, {});
    const Vector3 crease = batsmanCrease();
    CutSceneActor* a = performer(*striker, crease, p.number("facing"), "idle");
    // He has nowhere to go, so the arrival callback serves as a repeated cue: recueEvery below has
    // it run again at each interval.
    a->onArrive = [](Animator& an) { an.SetTrigger("shuffle"); }; // settles his feet now and then
    a->recueEvery = p.number("shuffleEvery");
    // Aims at the head and not at the chest as the other single-figure shots do, since the camera
    // closes in on his face.
    trackingCamera(s, offsetBy(p.camera("camera"), crease), part(*striker, "Head"));
    caption(s, "THE HEAT IS ON");
    return s;
}

} // namespace

CutScenes::Objects CutScenes::build(engine::Transform* parent) {
    Objects out;
    out.root = GameObject::Create("CutScenes", parent);
    // The director sits on a node of its own beside the scenes, so switching a scene off does not
    // switch off the director too.
    auto* cm = node("CutManager", out.root)->AddComponent<CutManager>();
    out.cutManager = cm;

    cm->enterance = entrance(out.root);
    cm->batEntrace = openersWalkOut(out.root);
    cm->BowlerWarmUp = bowlerWarmUp(out.root);
    cm->VSshow = vsShow(out.root);
    cm->WalkIn = walkIn(out.root);
    cm->batout = batsmanOut(out.root);
    cm->batin = batsmanIn(out.root);
    cm->batmancel = batsmanCelebration(out.root);
    // The caption pointer is filled in by the same call that makes the scene.
    cm->bowlerCelb = bowlerCelebration(out.root, cm->bowlerCelbCaption);
    cm->bowlerDisSIX = bowlerDismay(out.root, "BowlerDismaySix", "SIX!");
    cm->bowlerDisfour = bowlerDismay(out.root, "BowlerDismayFour", "FOUR!");
    cm->cheerleader = cheerleaders(out.root);
    cm->FakeOneFielder = oneFielder(out.root);
    cm->Runners = runners(out.root);
    cm->HandShake = handShake(out.root);
    cm->PlayerSweat = playerSweat(out.root);
    // Has to come before the hiding below, because it sets cheerLeaderSkip, which is dereferenced
    // there. The skip button keeps a reference to the director, so the director must live as long
    // as this canvas.
    cm->CutCanvas = CutSceneOverlays::cutCanvas(*cm, out.root);
    // Hidden from the start, so no scene's camera or figures wake before it plays.
    cm->closeAllCUt();
    cm->cheerLeaderSkip->gameObject().SetActive(false);

    // Built after the closing and not handed to the director: banners() hides its own frames and
    // words as it makes them, and the caller gets the controller through the result.
    out.effectControll = CutSceneOverlays::banners(out.root);
    return out;
}
