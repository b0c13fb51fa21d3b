#include "game/scenes/FieldSetting.h"

#include "engine/animation/FigureRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MenuManger.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"
#include "game/match/MatchTags.h"
#include "game/rules/RealisticPlay.h"
#include "game/rules/RealisticScoring.h"
#include "game/scenes/FigureBuilder.h"
#include "game/scenes/SceneLayers.h"
#include "game/scenes/StadiumDressing.h"

#include <array>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// A place in the field as seen from the batsman's stumps: the bearing in degrees from straight
// up the pitch (+z), positive towards the off side (+x), and the distance in metres. With the
// reach of 10 m the controller sends a fielder in, every stroke from behind square on the leg
// side round to behind point passes within reach of someone.
struct Place {
    const char* name;
    float bearing;
    float distance;
};

// The first is the controller's fallback runner when the ball is out of everyone's reach.
constexpr std::array<Place, 10> kPlaces{{
    {"MidOff", 17, 33},
    {"MidOn", -17, 33},
    {"Cover", 53, 30},
    {"MidWicket", -53, 30},
    {"Point", 90, 27},
    {"SquareLeg", -92, 27},
    {"ThirdMan", 132, 40},
    {"FineLeg", -142, 32},
    {"FirstSlip", 164, 19},
    {"SecondSlip", 152, 19.5f},
}};

// Taller than the figure and a little wider, so that a catch above the head or a ball beside the
// boots reaches him.
constexpr float kReachRadius = 0.55f;
constexpr float kReachHeight = 2.3f;
constexpr int kFieldingInterval = 10; // frames between two choices of the runner

GameObject* part(GameObject& figure, const engine::FigureRig& rig, const char* name) {
    const engine::FigurePart* p = rig.find(name);
    engine::Transform* t = p ? figure.transform().Find(p->path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

GameObject* buildFielder(const Place& place, engine::Transform* parent, GameObject* ball,
                         const std::shared_ptr<engine::Material>& shirt,
                         const std::shared_ptr<engine::Material>& trousers, const engine::FigureRig& rig) {
    FigureSpec figure;
    figure.name = place.name;
    figure.controller = "fielder.json";
    figure.shirt = shirt;
    figure.body = trousers;
    figure.tag = MatchTags::Fielder;
    GameObject* f = FigureBuilder::build(figure, parent);

    const Vector3 stumps = StadiumDressing::batsmanStumps;
    const float b = place.bearing * engine::Mathf::Deg2Rad;
    f->transform().setPosition(stumps + Vector3(std::sin(b), 0.0f, std::cos(b)) * place.distance);
    f->transform().LookAt(Vector3(stumps.x, 0.0f, stumps.z));

    f->layer = SceneLayers::Fielding; // his body only: the drawn parts below stay on Default
    auto* body = f->AddComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(true);
    auto* reach = f->AddComponent<engine::CapsuleCollider>();
    reach->setRadius(kReachRadius);
    reach->setHeight(kReachHeight);
    reach->setCenter({0.0f, kReachHeight * 0.5f, 0.0f});
    reach->setEnabled(false); // until the controller sends him

    auto* fielder = f->AddComponent<Fielder2>();
    fielder->target = ball;
    fielder->bat = part(*f, rig, "Bat");
    fielder->gloves = part(*f, rig, "GloveL");
    fielder->helmet = part(*f, rig, "Helmet");
    fielder->glasses = part(*f, rig, "Glasses");
    // The figure's held ball is the one he shows after a pick-up; the match hides every
    // "fakeball" between deliveries.
    fielder->fakeball = part(*f, rig, "HeldBall");
    if (fielder->fakeball) {
        fielder->fakeball->tag = MatchTags::FakeBall;
        fielder->fakeball->SetActive(false);
    }
    return f;
}

// A boundary rider: a figure in the fielding kit on his spot, facing the batsman. He has no body
// the ball can hit and is no runner of the controller, so the ball's flight and the ring's
// fielding stay as they are; the shot judge has already counted him.
GameObject* buildRider(int index, FieldPoint spot, engine::Transform* parent,
                       const std::shared_ptr<engine::Material>& shirt,
                       const std::shared_ptr<engine::Material>& trousers) {
    FigureSpec figure;
    figure.name = "BoundaryRider" + std::to_string(index);
    figure.controller = "fielder.json";
    figure.shirt = shirt;
    figure.body = trousers;
    GameObject* f = FigureBuilder::build(figure, parent);
    const Vector3 stumps = StadiumDressing::batsmanStumps;
    f->transform().setPosition({spot.x, 0.0f, spot.z});
    f->transform().LookAt(Vector3(stumps.x, 0.0f, stumps.z));
    return f;
}

bool ridersStand() {
    const MenuManger* mm = MenuManger::instancee;
    return RealisticScoring::on() && !(mm && mm->mode == MenuManger::GAMEMODE::NETPRACTICE);
}

} // namespace

FieldSetting::Objects FieldSetting::build(engine::Transform* parent, GameObject* ball,
                                          std::shared_ptr<engine::Material> shirt,
                                          std::shared_ptr<engine::Material> trousers) {
    if (!shirt) shirt = FigureBuilder::sharedMaterial("pads");
    if (!trousers) trousers = FigureBuilder::sharedMaterial("pads");
    const auto rig = engine::FigureRig::load("rig.json");

    Objects out;
    for (const Place& place : kPlaces) {
        GameObject* f = buildFielder(place, parent, ball, shirt, trousers, *rig);
        out.fielders.push_back(f);
        out.fielderScripts.push_back(f->GetComponent<Fielder2>());
    }
    if (ridersStand()) {
        const FieldPoint striker{StadiumDressing::batsmanStumps.x, StadiumDressing::batsmanStumps.z};
        int index = 0;
        for (const RealisticNumbers::Place& place : RealisticNumbers::current().deepFielders)
            out.riders.push_back(
                buildRider(index++, RealisticPlay::deepFielderSpot(striker, place), parent, shirt, trousers));
    }
    // After the fielders: the controller collects them by tag when it wakes.
    out.manager = GameObject::Create("FieldingManager", parent);
    out.fieldingManager = out.manager->AddComponent<FieldingManager>();
    out.fieldingManager->interval = kFieldingInterval;
    return out;
}
