/*
 * Puts the clock's fields back to their starting values, except maximumDeltaTime, which keeps what
 * it was given.
 */
#include "engine/core/Time.h"

#include "engine/core/TimeScale.h"

namespace engine {

void Time::reset() {
    TimeScale::reset();
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = realtimeSinceStartup = 0.0;
    frameCount = 0;
    targetFrameRate = -1;
}

} // namespace engine
