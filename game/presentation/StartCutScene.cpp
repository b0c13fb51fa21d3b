/*
 * Runs the intro as one timed coroutine. Start sets the graphics quality, posts the best score if
 * a leaderboard exists and launches play, which shows and hides the skip control and ends in go.
 * skip cuts that coroutine short and reaches go directly.
 */
#include "game/presentation/StartCutScene.h"
#include "game/social/LeaderboardGUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/DeviceFacts.h"
#include "game/core/GameConstants.h"
#include "game/core/ShowHide.h"
#include "game/presentation/CutSceneOnStart.h"

void StartCutScene::Start() {
    applyDeviceQuality(engine::DeviceFacts::readMachine().systemMemoryMB);
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->DoPostTopScore(GameConstants::getBest());
    playing = StartCoroutine(play());
}

void StartCutScene::applyDeviceQuality(int systemMemoryMB) {
    // A machine with more than 2 GB keeps half-size textures; a smaller one quarter size at the
    // lowest quality.
    const bool roomy = systemMemoryMB > 2048;
    // Exactly 2048 MB counts as small: it gives quality 0 and limit 2, while 4096 MB gives 1 and
    // 1.
    engine::QualitySettings::qualityLevel = roomy ? 1 : 0;
    engine::QualitySettings::textureSizeLimit = roomy ? 1 : 2;
}

engine::Routine StartCutScene::play() {
    setActive(loading, false);
    setActive(menu, false);
    setActive(skipper, false);
    // A player who has done the tutorial has seen this before.
    co_await engine::WaitForSeconds(GameConstants::getTutorialManager() == 1 ? 3.0f : 11.0f);
    setActive(skipper, true);
    // The three waits keep the skip control up for 18 s. With the opening wait and the last 2 s,
    // the intro takes 23 s after the tutorial and 31 s before it.
    co_await engine::WaitForSeconds(5.0f);
    co_await engine::WaitForSeconds(10.0f);
    co_await engine::WaitForSeconds(3.0f);
    setActive(skipper, false);
    co_await engine::WaitForSeconds(2.0f);
    go();
}

void StartCutScene::go() {
    setActive(loading, true);
    setActive(menu, false);
}

void StartCutScene::skip() {
    // Without this the coroutine would go on and bring the skip control up or call go a second
    // time.
    if (playing) StopCoroutine(playing);
    playing = {};
    setActive(skipper, false);
    go();
    if (auto* scenery = GetComponent<CutSceneOnStart>()) scenery->finish();
}
