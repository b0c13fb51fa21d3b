#pragma once
#include <cstdint>

namespace engine {

class AudioBackend;

// The process-wide audio output that every AudioSource plays through.
// Until init() picks one, a silent backend stands in, so sources work in any test.
class Audio {
public:
    // Lifecycle: at start and at exit of the app.
    // Headless: the silent backend. Otherwise SDL_mixer, or silent (with a warning) when no
    // device can be opened. Also installs the frame hook. Stops whatever played before.
    static void init(bool headless);
    // Stops every sound and closes the device; sources keep their settings and play silently after.
    static void shutdown();

    // Adds the Input-stage hook that advances playing sounds by the unscaled frame time (sounds
    // are not slowed by timeScale). Idempotent; AudioSource::Play calls it too.
    static void install();

    static AudioBackend& backend();
    // Whether anything is heard: false with the silent backend (headless, or no device).
    static bool audible();
    // Changes whenever the backend is replaced: voices of an older backend are gone.
    static uint32_t generation();
};

} // namespace engine
