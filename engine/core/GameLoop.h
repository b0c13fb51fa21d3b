#pragma once
#include <functional>
#include <vector>

namespace engine {

// One frame, in this order (the order every system and test relies on):
//   1. input: pointer and key events routed to controls and swipe areas   (Input hooks)
//   2. physics: while 0.02 s of scaled time is banked, FixedUpdate, one world step and its
//      contact and trigger events                                        (FixedStep hooks)
//   3. Update
//   4. scheduler: due Invokes and routines whose wait has ended
//   5. animators: advance, fire clip events, run state behaviours          (Animate hooks)
//   6. LateUpdate
//   7. end of frame: destroys, then a requested scene load
//   8. render, window only                                                 (Render hooks)
// Starts of new behaviours run before physics and again before Update.
class GameLoop {
public:
    enum class Stage { Input, FixedStep, Animate, Render };
    using Hook = std::function<void()>;

    // Hooks run in the order added; the id removes one again.
    static int addHook(Stage stage, Hook hook);
    static void removeHook(int id);
    static bool hookExists(int id);
    static void clearHooks();

    // Advances the clock by `unscaledSeconds` of real (or virtual) time and runs one frame.
    static void runFrame(float unscaledSeconds);
    // Forgets banked physics time (after a pause in the background, do not catch up).
    static void resetAccumulator();
    // Steps physics can take in one frame before the rest of the banked time is dropped.
    static inline int maxFixedStepsPerFrame = 8;
};

} // namespace engine
