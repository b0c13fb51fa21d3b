/*
 * Holds the one audio backend of the process and advances it from an Input-stage hook. backend()
 * creates a silent one when none exists, so callers get a usable backend even after shutdown().
 * Each shutdown(), and so each init(), raises the generation.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Never destroyed implicitly: sources destroyed during static destruction may still reach it.
AudioBackend* gBackend = nullptr;
uint32_t gGeneration = 1;
int gHook = 0;
} // namespace

void Audio::init(bool headless) {
    shutdown();
    if (!headless) {
        if (auto sdl = SdlMixerBackend::open())
            gBackend = sdl.release();
        else
            Log::get("audio")->warn("sound is off: no audio device could be opened");
    }
    if (!gBackend) gBackend = new SilentAudioBackend();
    install();
}

void Audio::shutdown() {
    delete gBackend;
    gBackend = nullptr;
    ++gGeneration;
}

void Audio::install() {
    // Asks the loop itself, so a hook it no longer holds is added again.
    if (GameLoop::hookExists(gHook)) return;
    gHook = GameLoop::addHook(GameLoop::Stage::Input, [] { backend().update(Time::unscaledDeltaTime); });
}

AudioBackend& Audio::backend() {
    if (!gBackend) gBackend = new SilentAudioBackend();
    return *gBackend;
}

bool Audio::audible() { return gBackend && !dynamic_cast<SilentAudioBackend*>(gBackend); }

uint32_t Audio::generation() { return gGeneration; }

} // namespace engine
