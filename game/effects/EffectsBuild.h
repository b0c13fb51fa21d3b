#pragma once
#include <memory>

namespace engine {
class GameObject;
struct Material;
} // namespace engine

// Puts the effects on the objects the scenes build.
namespace EffectsBuild {
// The bowling slider's sweeping arrow (on the HUD's slider).
void bowlingArrow(engine::GameObject& bowlingSlider);
// The menu canvas: the frame counter (F shows it) over everything, the lights of the main menu.
void menu(engine::GameObject& canvas, engine::GameObject& mainMenuPanel);
// The match ground: the crowd of stadium `stadium` moving on its material.
void crowd(engine::GameObject& root, const std::shared_ptr<engine::Material>& crowdMaterial, int stadium);
} // namespace EffectsBuild
