#pragma once
#include <cstdint>

namespace engine {

// The frame clock. The loop writes it once per frame (and per physics step for deltaTime);
// game code reads it. timeScale is written by TimeScale alone: game code asks it for a hold.
struct Time {
    static inline float timeScale{1.0f}; // written by TimeScale
    static inline float deltaTime = 0.0f; // scaled; fixedDeltaTime inside FixedUpdate
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline double time = 0.0; // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0; // virtual in headless runs
    static inline uint64_t frameCount = 0;
    static inline int targetFrameRate = -1; // -1: the display's rate (vsync)
    static inline float maximumDeltaTime = 0.3333f;

    // Also drops every time-scale hold.
    static void reset();
};

} // namespace engine
