#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// The batsman's stumps. Two sets stand in the same place: the standing set (`fake`) shows while
// the wicket is intact, the breaking set (`real`, moved by the stumps' animator) takes over when
// the batsman is bowled.
class Stamp : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> real; // the breaking stumps
    std::vector<engine::GameObject*> fake; // the standing stumps
    bool isOut = false;

    // Lifecycle
    void Awake() override; // finds the animator on the stumps' object
    void Start() override; // the wicket starts standing

    // Bowled: the breaking set shows and plays its fall.
    void playOutAnimation();
    // Standing again (every preparation and release); the breaking set is wound back over 0.5 s.
    void resetStamp();

private:
    void endReset();
    static void showMeshes(const std::vector<engine::GameObject*>& objects, bool on);

    engine::Animator* animator = nullptr;
};
