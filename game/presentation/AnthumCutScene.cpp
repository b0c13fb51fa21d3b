/*
 * Plays two anthems in turn in a coroutine and then loads the match scene. Start launches
 * playAnthems, which waits between steps and raises counter to 2 when the second anthem begins;
 * skip reads counter to choose between moving on to the second anthem through playSecond and going
 * straight to the match. The handle in running must stay that of the latest coroutine, because
 * skip stops the first run through it.
 */
#include "game/presentation/AnthumCutScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/core/ShowHide.h"
#include "game/presentation/SoundManager.h"
#include "game/scenes/SceneNames.h"

namespace {
void stopAll() {
    if (SoundManager::instance) SoundManager::instance->stopsounds();
}

// The anthem of the team with game-state number `team`, on the effect source.
void playAnthem(int team) {
    SoundManager* s = SoundManager::instance;
    if (!s || team < 0 || team >= static_cast<int>(s->anthums.size())) return;
    s->playsound(s->effect, s->anthums[static_cast<size_t>(team)], 1.0f);
}

void playMenuMusic() {
    if (SoundManager* s = SoundManager::instance) s->playsound(s->bg, s->bgmusic, 1.0f);
}

int team(bool first) {
    const MenuManger* mm = MenuManger::instancee;
    return mm ? (first ? mm->selectedTeam1 : mm->selectedTeam2) : 0;
}
} // namespace

void AnthumCutScene::Start() {
    engine::TimeScale::resumePlay();
    counter = 1;
    if (skiptext) skiptext->text = "SKIP THIS ANTHEM";
    running = StartCoroutine(playAnthems());
}

engine::Routine AnthumCutScene::playAnthems() {
    if (MenuManger::instancee) setActive(MenuManger::instancee->LoadingPanel, false);
    setActive(loading, false);
    setActive(skipper, false);
    if (SoundManager* s = SoundManager::instance; s && s->bg) s->bg->Stop();
    stopAll();
    playAnthem(team(false));
    // These two waits add up, so an unskipped first anthem has 5 + 55 = 60 s before the second
    // replaces it.
    co_await engine::WaitForSeconds(skipAfterSeconds);
    setActive(skipper, true);
    co_await engine::WaitForSeconds(anthemSeconds);
    counter = 2;
    stopAll();
    playAnthem(team(true));
    co_await engine::WaitForSeconds(anthemSeconds);
    setActive(skipper, false);
    playMenuMusic();
    stopAll();
    setActive(loading, true);
    loadMatch();
}

engine::Routine AnthumCutScene::playSecond() {
    counter = 2;
    stopAll();
    playAnthem(team(true));
    co_await engine::WaitForSeconds(anthemSeconds);
    setActive(skipper, false);
    playMenuMusic();
    setActive(loading, true);
    stopAll();
    loadMatch();
}

void AnthumCutScene::skip() {
    if (counter == 1) {
        // Without this stop the old coroutine would go on to start the second anthem again and
        // load the match a second time.
        StopCoroutine(running);
        if (skiptext) skiptext->text = "SKIP";
        counter = 2;
        running = StartCoroutine(playSecond());
    } else if (counter == 2) {
        stopAll();
        setActive(skipper, false);
        // Counter 2 can belong to playAnthems or playSecond, so every coroutine is stopped and
        // neither loads the match later.
        StopAllCoroutines();
        setActive(loading, true);
        loadMatch();
    }
}

void AnthumCutScene::loadMatch() { engine::SceneManager::LoadScene(SceneNames::Match); }
