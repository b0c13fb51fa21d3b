#include "game/presentation/CutSceneOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "game/core/ShowHide.h"
#include "game/scenes/SceneNames.h"

namespace {
template <class T>
T at(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}
} // namespace

void CutSceneOnStart::OnEnable() {
    dress(counter, counter);
    setActive(at(Env, counter), true);
    cycling = StartCoroutine(cycle());
}

engine::Routine CutSceneOnStart::cycle() {
    co_await engine::WaitForSeconds(firstChangeSeconds);
    for (;;) {
        nextScenery();
        co_await engine::WaitForSeconds(changeEverySeconds);
    }
}

void CutSceneOnStart::nextScenery() {
    ++counter;
    if (counter < static_cast<int>(playerTexturesOfAllTeam.size())) {
        setActive(at(Env, (counter - 1) % 3), false);
        setActive(at(Env, counter % 3), true);
        dress(counter % 3, counter);
        return;
    }
    finish();
}

void CutSceneOnStart::finish() {
    if (cycling) StopCoroutine(cycling);
    cycling = {};
    engine::SceneManager::LoadScene(SceneNames::MainMenu);
    counter = 0;
}

void CutSceneOnStart::dress(int setting, int team) {
    if (auto sky = at(allSkyBoxes, setting)) engine::RenderSettings::skybox = sky;
    if (playerMaterial)
        if (auto texture = at(playerTexturesOfAllTeam, team)) playerMaterial->mainTexture = texture;
}
