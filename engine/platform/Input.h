#pragma once

namespace engine {

// Per-frame input state the game polls. The platform layer fills it at the start of each frame
// from window events or driver commands.
class Input {
public:
    // The device back key (Escape on desktop, the back key on Android) went down this frame.
    static bool backKeyDown() { return backDown_; }

    // Platform side
    static void beginFrame() { backDown_ = backPending_; backPending_ = false; }
    static void pressBack() { backPending_ = true; }

private:
    static inline bool backDown_ = false;
    static inline bool backPending_ = false;
};

} // namespace engine
