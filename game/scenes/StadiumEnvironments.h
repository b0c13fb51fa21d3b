#pragma once

class EnvironmentCOntroller;

namespace engine {
class GameObject;
}

// A scene outside the match that stands in the stadium the player picked: one switched-off
// environment per stadium, which dresses the ground as that stadium when it is switched on, and
// each stadium's sky, handed to an EnvironmentCOntroller that switches on the chosen one.
namespace StadiumEnvironments {
EnvironmentCOntroller* add(engine::GameObject* parent);
}
