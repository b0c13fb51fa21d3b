#pragma once
#include "engine/input/Input.h"

#include <cstdint>
#include <vector>

namespace engine {

// What the player did in one frame: the events in the order they came, and the back key.
struct TapedFrame {
    uint64_t frame = 0; // frames begun before this one since the run started
    bool back = false;
    std::vector<Input::Event> events;
};

// Input as a tape: the events of each frame can be taken off after the frame begins, and put back
// on before a later run's frame of the same number begins, so that run sees the same input.
class InputTape {
public:
    // After Input::beginFrame: this frame's input, or nothing when the frame had none.
    static bool capture(uint64_t frame, TapedFrame& out);
    // Before Input::beginFrame: forgets what the platform queued (a live mouse must not play
    // along) and queues `taped` instead. Pass nullptr for a frame with no input.
    static void inject(const TapedFrame* taped);
};

} // namespace engine
