#pragma once
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine
struct ActivityTuning;

// The warm-up's ground pieces, laid out in the outfield of the practice ground: the runner, the
// four joystick courses (finish line and cones, the ball to pick up, the sweets, the path
// between stop lines) and the throw at the stumps. Each task is an inactive object holding its
// start point and its marked objects; the scene builder adds the task components.
namespace ActivitySceneCourse {

struct Throw {
    engine::GameObject* fielder = nullptr; // the thrower, facing the stumps
    engine::GameObject* catcher = nullptr;
    engine::GameObject* ball = nullptr; // hidden until the release
    std::vector<engine::Rigidbody*> wickets; // stumps, then bails
};

// Every task's start point is its object's child "Start".
engine::GameObject* runner(engine::GameObject* root, float speed);
engine::GameObject* finishWithCones(engine::GameObject* root);
engine::GameObject* pickTheBall(engine::GameObject* root);
engine::GameObject* sweets(engine::GameObject* root, const ActivityTuning& tuning);
engine::GameObject* stayOnThePath(engine::GameObject* root);
engine::GameObject* throwAtTheStumps(engine::GameObject* root, Throw& out);
// The ground the runner stands on and the ball bounces on.
void ground(engine::GameObject* root);

} // namespace ActivitySceneCourse
