#pragma once
#include "MatchPanelFixture.h"
#include "engine/render/Camera.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/ScoreBoardMenu.h"
#include "game/scenes/CutScenes.h"

// The menu scene with its match panels, a bare match controller, and every cut-scene of the match
// with the director and the banners, wired as the match scene wires them.
class CutScenesTest : public MatchPanelTest {
protected:
    CutManager* cm = nullptr;
    EffectControll* fx = nullptr;

    void SetUp() override {
        MatchPanelTest::SetUp();
        engine::PlayerPrefs::SetInt("Titurial", 1);
        const CutScenes::Objects built = CutScenes::build();
        cm = built.cutManager;
        fx = built.effectControll;
        gm->effectControll = fx;
        frames(1); // the director and the banners start
        gm->ballno = 0;
    }

    int strikerRuns() const { return gm->player1score + gm->player2score; }
    static bool shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    // Whether the picture on screen comes from a camera inside `scene`.
    static bool filmedBy(const engine::GameObject* scene) {
        const engine::Camera* cam = engine::Camera::current();
        return scene && cam && cam->transform().IsChildOf(scene->transform());
    }
    Entry& entry(int row) {
        return mm->ScoreBoardPanel->GetComponent<ScoreBoardMenu>()->entries[static_cast<size_t>(row)];
    }
};
