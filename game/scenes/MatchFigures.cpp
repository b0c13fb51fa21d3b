#include "game/scenes/MatchFigures.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MenuManger.h"
#include "game/kits/KitDressing.h"
#include "game/match/Bowler.h"
#include "game/match/Keeper.h"
#include "game/match/MatchTags.h"
#include "game/match/Player.h"
#include "game/match/SMB.h"
#include "game/match/Stamp.h"
#include "game/match/Umpire.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/MatchCameras.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

using MaterialPtr = std::shared_ptr<engine::Material>;

// Where everyone stands. The release point the deliveries assume is about (0.62, 1.72, 8.23);
// past the batsman the ball keeps within x -0.5 to 1 (a wide nearer 2) and below 1 m.
constexpr Vector3 kBatsman{-0.5f, 0.0f, -9.1f}; // behind the popping crease; the ball passes 0.7 m to his +x
constexpr Vector3 kBowler{0.9f, 0.0f, 8.75f}; // puts the held ball on the release point at "throww"
constexpr Vector3 kKeeper{0.2f, 0.0f, -12.6f}; // 2.6 m behind the stumps, on the ball's line
constexpr Vector3 kNonStriker{-1.1f, 0.0f, 8.6f}; // on the other side of the bowler's stumps

// The keeper's catching box: his reach across, his height, and deep enough for the fastest ball.
constexpr Vector3 kKeeperReach{1.6f, 2.0f, 1.2f};
constexpr Vector3 kKeeperReachCentre{0.0f, 0.9f, 0.0f};
// The batsman's left shoulder, upper arm and head, in the joint's frame (its +z is the way his
// chest faces): deep enough in front of him to take the bouncer that rises past his chest on the
// line he has shuffled across to, 0.7 m in front.
constexpr Vector3 kShoulderSize{0.4f, 0.9f, 0.9f};
constexpr Vector3 kShoulderCentre{0.0f, 0.15f, 0.3f};

constexpr float kBallRadius = 0.036f;

struct Kit {
    MaterialPtr shirt, body;
};

MaterialPtr plain(const std::string& name, engine::Color colour) {
    auto m = std::make_shared<engine::Material>(name);
    m->color = colour;
    return m;
}

// The side at the crease wears the game state's "my" kit, the fielding side the "enemy" one
// (the game state swaps their pictures when the player bowls).
Kit battingKit() {
    if (const MenuManger* mm = MenuManger::instancee; mm && mm->mykit && mm->mydress) return {mm->mykit, mm->mydress};
    return {plain("battingShirt", engine::Color::rgb8(30, 80, 170)),
            plain("battingTrousers", engine::Color::rgb8(30, 80, 170))};
}

Kit fieldingKit() {
    if (const MenuManger* mm = MenuManger::instancee; mm && mm->enemykit && mm->enemydress)
        return {mm->enemykit, mm->enemydress};
    return {plain("fieldingShirt", engine::Color::rgb8(20, 130, 60)),
            plain("fieldingTrousers", engine::Color::rgb8(20, 130, 60))};
}

GameObject* figure(const std::string& name, const std::string& controller, const Kit& kit,
                   std::vector<std::string> props, int layer, engine::Transform* parent, Vector3 at, float yaw) {
    FigureSpec desc{name, controller, kit.shirt, kit.body, std::move(props)};
    desc.layer = layer;
    GameObject* g = FigureBuilder::build(desc, parent);
    g->transform().localPosition = at;
    g->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return g;
}

engine::Transform* part(GameObject& figure, const char* name) {
    const engine::FigurePart* p = engine::FigureRig::load("rig.json")->find(name);
    return p ? figure.transform().Find(p->path) : nullptr;
}

// A ball held in a hand: the object the ball shows and hides, with its mesh as child 0.
GameObject* heldBall(const char* name, GameObject& figure, Vector3 inHand) {
    GameObject* ball = GameObject::Create(name, part(figure, "HandR"));
    ball->layer = figure.layer;
    ball->transform().localPosition = inHand;
    GameObject* mesh = GameObject::Create("mesh", ball);
    mesh->layer = figure.layer;
    mesh->AddComponent<engine::MeshRenderer>(engine::MeshLibrary::sphere(kBallRadius),
                                             FigureBuilder::sharedMaterial("ball"));
    return ball;
}

} // namespace

MatchFigures::Objects MatchFigures::build(engine::Transform* parent) {
    Objects out;
    // Each side in the kit it plays in before anyone puts it on.
    if (MenuManger* mm = MenuManger::instancee) KitDressing::dressSides(*mm);
    const Kit batting = battingKit();
    const Kit fielding = fieldingKit();
    const std::vector<std::string> battingProps{"Bat", "Helmet", "GloveL", "GloveR"};

    // The batsman: placed before his Player wakes, which records his place.
    out.batman = figure("batman", "batsman.json", batting, battingProps, SceneLayers::Player, parent, kBatsman, 0.0f);
    out.batman->tag = MatchTags::Batsman;
    if (auto* animator = out.batman->GetComponent<engine::Animator>())
        animator->addMachineBehaviour(std::make_unique<SMB>());
    out.shoulder = &part(*out.batman, MatchNames::Shoulder)->gameObject();
    out.shoulderCollider = out.shoulder->AddComponent<engine::BoxCollider>();
    out.shoulderCollider->setSize(kShoulderSize);
    out.shoulderCollider->setCenter(kShoulderCentre);
    out.shoulderCollider->setIsTrigger(true); // only the bouncer is stopped by him
    out.batman->AddComponent<Player>();

    out.bowler = figure("Bowler", "bowler.json", fielding, {}, SceneLayers::Bowler, parent, kBowler, 180.0f);
    out.fakeball = heldBall("fakeball", *out.bowler, engine::FigureRig::load("rig.json")->find("HeldBall")->position);
    out.bowler->AddComponent<Bowler>();

    out.keeper = figure("keeper", "keeper.json", fielding, {"Helmet", "GloveL", "GloveR"}, SceneLayers::Keeper, parent,
                        kKeeper, 0.0f);
    out.keeperTrigger = out.keeper->AddComponent<engine::BoxCollider>();
    out.keeperTrigger->setSize(kKeeperReach);
    out.keeperTrigger->setCenter(kKeeperReachCentre);
    out.keeperTrigger->setIsTrigger(true);
    out.keepball = heldBall("keepball", *out.keeper, {0.0f, -0.1f, 0.06f});
    out.keepball->SetActive(false);
    out.keeper->AddComponent<Keeper>();

    const Kit umpireKit{plain("umpireCoat", engine::Color::rgb8(242, 242, 236)),
                        plain("umpireTrousers", engine::Color::rgb8(34, 34, 40))};
    // Behind the bowler's stumps, where the umpire camera looks, facing the batsman.
    out.umpire =
        figure("umpire", "umpire.json", umpireKit, {}, SceneLayers::Umpire, parent, MatchCameras::umpireSpot, 180.0f);
    out.umpire->AddComponent<Umpire>();

    out.nonStriker = figure("NonStriker", "batsman.json", batting, battingProps, SceneLayers::SecondPlayer, parent,
                            kNonStriker, 180.0f);

    return out;
}

Stamp& MatchFigures::dressStumps(GameObject& stamp) {
    std::vector<GameObject*> breaking;
    for (engine::Transform* child : stamp.transform().children()) breaking.push_back(&child->gameObject());
    GameObject* standing = GameObject::Create("StandingStumps", &stamp);
    standing->layer = stamp.layer;
    FigureBuilder::buildParts(*standing, *engine::FigureRig::load("stumps_rig.json"),
                              [](const engine::FigurePart& p) { return FigureBuilder::sharedMaterial(p.material); });
    auto* stumps = stamp.AddComponent<Stamp>();
    stumps->real = std::move(breaking);
    stumps->fake = {standing};
    return *stumps;
}
