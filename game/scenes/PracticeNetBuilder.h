#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

// The practice net round the batsman's end, built switched off (net practice shows it).
//
// Two halves that never meet: the walls, roof and back the ball bounces off plus the trigger
// behind the stumps (tag "NET", what the ball's rules read), and the netting the player sees:
// slack panels on posts and rails, under "NetCloth", whose animator bulges the panel a ball
// strikes. Each panel hangs from one of the six named joints, a trigger the ball's
// NetAnimations reports to the cloth.
namespace PracticeNetBuilder {
// `stumps` is the batsman's stumps; `ball` gets the NetAnimations that reports the joints.
engine::GameObject* build(engine::GameObject* root, engine::Vector3 stumps, engine::GameObject& ball);
} // namespace PracticeNetBuilder
