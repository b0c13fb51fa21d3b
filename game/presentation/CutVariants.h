#pragma once
#include <initializer_list>

namespace engine {
class GameObject;
}

// Variants of one cut-scene: the chosen one is the only one of its set left showing.
namespace CutVariants {
void showOnly(engine::GameObject* chosen, std::initializer_list<engine::GameObject*> set);
}
