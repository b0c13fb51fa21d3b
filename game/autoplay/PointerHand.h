#pragma once
#include "engine/core/Vector3.h"

#include <deque>
#include <vector>

// The bot's finger on the glass: gestures become pointer events, handed to the platform's input
// queue one frame at a time, as a finger would make them. One gesture at a time.
class PointerHand {
public:
    // Down, then up a frame later, at one point.
    void tap(engine::Vector2 at);
    // Down at `from`, moving over `frames` frames, up at `to`.
    void swipe(engine::Vector2 from, engine::Vector2 to, int frames);
    // A gesture is still under way.
    bool busy() const { return !frames_.empty(); }
    // Sends this frame's events; called once per frame.
    void step();

private:
    enum class Kind { Down, Move, Up };
    struct Touch {
        Kind kind;
        engine::Vector2 at;
    };
    std::deque<std::vector<Touch>> frames_;
};
