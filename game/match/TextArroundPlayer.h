#pragma once
#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// A ring of letters round its object, each letter facing the middle. Set `RoundText` and `join`
// to build the ring, `destroy` to take it down.
class TextArroundPlayer : public engine::Behaviour {
public:
    // Makes one letter: an object whose first child carries the engine::Text to fill in.
    using LetterFactory = std::function<engine::GameObject*()>;

    std::string RoundText;
    float Radius = 10.0f;
    LetterFactory TextMeshPrefab;
    bool join = false;
    bool destroy = false;
    std::vector<engine::GameObject*> prefabs;

    void Update() override;

    // The angle step in degrees between letters of an n-letter ring.
    static int stepDegrees(int n) { return n > 0 ? 360 / n - 1 : 0; }

private:
    void buildRing();
    void clearRing();
};
