#pragma once

class CutManager;
class EffectControll;
namespace engine {
class GameObject;
}

// The screen-space layers over the cut-scenes, built under `root`.
namespace CutSceneOverlays {
// The overlay over the playing scenes: the skip control, its caption, the VS card and the card of
// a dismissed batsman, wired into the director.
engine::GameObject* cutCanvas(CutManager& cm, engine::GameObject* root);
// The result banners: a shield for the ball's result, a strip for the match's phases.
EffectControll* banners(engine::GameObject* root);
} // namespace CutSceneOverlays
