#include "game/ads/AdSoundPause.h"

#include "engine/audio/AudioSource.h"
#include "game/presentation/SoundManager.h"

#include <vector>

namespace AdSoundPause {

namespace {
std::vector<engine::AudioSource*> gHeld;
}

void gameSound(bool on) {
    SoundManager* sm = SoundManager::instance;
    if (on) {
        // The manager may have gone with a scene; its sources went with it.
        if (sm)
            for (engine::AudioSource* s : gHeld) s->UnPause();
        gHeld.clear();
        return;
    }
    if (!sm) return;
    for (engine::AudioSource* s : {sm->bg, sm->effect, sm->effect2, sm->effect3}) {
        if (s && s->isPlaying()) {
            s->Pause();
            gHeld.push_back(s);
        }
    }
}

} // namespace AdSoundPause
