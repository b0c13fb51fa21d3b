#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class Ball;

// The pitch marker: shows the batsman where the coming delivery will land, with one of five
// pictures for its kind (1 a plain length spot, 4 the off-spinner's turn, 5 the leg-spinner's and
// the wide's drift; the yorker and the full toss show none).
class Hint : public engine::Behaviour {
public:
    engine::Vector3 initialPosition;
    engine::GameObject *arrow1 = nullptr, *arrow2 = nullptr, *arrow3 = nullptr, *arrow4 = nullptr, *arrow5 = nullptr;
    Ball* ball = nullptr; // whose delivery is marked; set by the scene

    // Builds the marker under `parent` at `position`: the object "hint" with its five pictures
    // "arrow1" to "arrow5", flat on the pitch, each with its own material "hint/arrow<n>".
    static Hint& build(engine::Transform* parent, const engine::Vector3& position);

    // Lifecycle
    void Awake() override; // records its place and its first five children

    // To the landing spot of the ball's current delivery. The argument is not used.
    void move(float offset);
    // Hides every picture, then shows picture i (1..5); 0 shows none.
    void setHInt(int i);

private:
    std::array<engine::GameObject*, 5> arrows() const { return {arrow1, arrow2, arrow3, arrow4, arrow5}; }
};
