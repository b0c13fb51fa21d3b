#include "game/ads/AdSoundPause.h"

#include "engine/audio/AudioSource.h"
#include "game/presentation/SoundManager.h"

#include <array>

namespace AdSoundPause {

namespace {
// Which of the manager's sources the ad paused, by slot. Slots, not pointers: a source may be
// gone by the time the ad closes (a scene load, a new manager), and the slot then names the
// source that stands there now.
std::array<bool, 4> gHeld{};

std::array<engine::AudioSource*, 4> sourcesOf(SoundManager& sm) { return {sm.bg, sm.effect, sm.effect2, sm.effect3}; }
} // namespace

void gameSound(bool on) {
    SoundManager* sm = SoundManager::instance;
    if (on) {
        if (sm) {
            const auto sources = sourcesOf(*sm);
            for (size_t i = 0; i < sources.size(); ++i)
                if (gHeld[i] && sources[i]) sources[i]->UnPause();
        }
        gHeld.fill(false);
        return;
    }
    if (!sm) return;
    const auto sources = sourcesOf(*sm);
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] && sources[i]->isPlaying()) {
            sources[i]->Pause();
            gHeld[i] = true;
        }
    }
}

} // namespace AdSoundPause
