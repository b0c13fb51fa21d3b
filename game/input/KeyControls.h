#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class SwipeManager;

// The desktop's hands on the match: the arrow keys (or a controller's d-pad and stick) hold the
// stroke's direction, alone or two together for the diagonals, and Space (the controller's A)
// swings at that moment, as a swipe in that direction would; Space alone is a tap, a straight
// bat. In the bowling modes Left and Right move the bowling slider and Space bowls. Everything
// goes through the swipe reader and the slider, so the keys obey the same rules as the finger.
class KeyControls : public engine::Behaviour {
public:
    // The stroke keys as a swipe: where it starts and where it ends, reference pixels.
    struct Swipe {
        engine::Vector2 from, to;
    };
    // Swipe for the arrows held: dx is right minus left, dy up minus down (each -1, 0 or 1).
    static Swipe swipeFor(int dx, int dy);
    // The bowling slider's step per press of Left or Right, of its range.
    static constexpr float sliderStep = 0.1f;

    void Update() override;

private:
    SwipeManager* swipe();
};
