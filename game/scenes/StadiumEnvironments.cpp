#include "game/scenes/StadiumEnvironments.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/career/stadiums/EnvironmentCOntroller.h"
#include "game/scenes/StadiumDressing.h"

#include <string>

namespace {
// One stadium's environment: the ground, stands, boards, lights and sun of that stadium, built
// when the environment comes on, so a scene pays for the one stadium it shows.
class StadiumEnvironment : public engine::Behaviour {
public:
    int stadium = 0;
    void OnEnable() override { StadiumDressing::build(stadium); }
};
} // namespace

namespace StadiumEnvironments {

EnvironmentCOntroller* add(engine::GameObject* parent) {
    using engine::GameObject;
    GameObject* holder = GameObject::Create("EnvironmentCOntroller", parent);
    // Filled while switched off: the controller dresses the scene as it comes on.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<EnvironmentCOntroller>();
    for (int i = 0; i < StadiumDressing::stadiumCount; ++i) {
        GameObject* environment = GameObject::Create("Environment" + std::to_string(i), holder);
        environment->SetActive(false);
        environment->AddComponent<StadiumEnvironment>()->stadium = i;
        controller->allEnvironments.push_back(environment);
        controller->allSkybox.push_back(StadiumDressing::sky(i));
    }
    holder->SetActive(true);
    return controller;
}

} // namespace StadiumEnvironments
