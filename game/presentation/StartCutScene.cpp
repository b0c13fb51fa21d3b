#include "game/presentation/StartCutScene.h"
#include "game/social/LeaderboardGUI.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/core/ShowHide.h"
#include "game/presentation/CutSceneOnStart.h"

void StartCutScene::Start() {
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->DoPostTopScore(GameConstants::getBest());
    playing = StartCoroutine(play());
}

engine::Routine StartCutScene::play() {
    setActive(loading, false);
    setActive(menu, false);
    setActive(skipper, false);
    // A player who has done the tutorial has seen this before.
    co_await engine::WaitForSeconds(GameConstants::getTutorialManager() == 1 ? 3.0f : 11.0f);
    setActive(skipper, true);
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
    if (playing) StopCoroutine(playing);
    playing = {};
    setActive(skipper, false);
    go();
    if (auto* scenery = GetComponent<CutSceneOnStart>()) scenery->finish();
}
