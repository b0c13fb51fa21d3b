#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

enum class CandyType { Candy = 0, Candy1 = 1, Candy2 = 2 };

// The tag of a sweet of a type, which is the type's name.
inline const char* candyTag(CandyType t) {
    switch (t) {
    case CandyType::Candy: return "Candy";
    case CandyType::Candy1: return "Candy1";
    case CandyType::Candy2: return "Candy2";
    }
    return "Candy";
}

// What a sweet is made from: its type, its height (a stack grows by it) and the builder that
// makes a copy under a parent: collectable (a trigger with the tag) or only drawn (a stacked one).
struct CandyTemplate {
    CandyType type = CandyType::Candy;
    float height = 0.2f;
    std::function<engine::GameObject*(engine::Transform* parent, bool collectable)> make;
};
