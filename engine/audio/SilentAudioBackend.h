#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: headless runs and machines without sound. Voices keep the same timeline as with a
// device (the base class runs it), so game logic that waits for a sound behaves identically.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
};

} // namespace engine
