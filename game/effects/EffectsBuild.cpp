/*
 * Attaches effect components to objects that scene code has built and fills in the references they
 * need. The menu's counter and lights come from layout files, while the arrow and the crowd
 * switcher go on objects passed in. A missing slider or counter text throws at build time instead
 * of leaving an effect that silently does nothing.
 */
#include "game/effects/EffectsBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/effects/ArrowMovemenet.h"
#include "game/effects/CrowdFrames.h"
#include "game/effects/EMLightFlashMainScreen.h"
#include "game/effects/FpsDebug.h"
#include "game/effects/TextureSwitcher.h"
#include "game/scenes/PanelLookup.h"

#include <stdexcept>

using engine::GameObject;

void EffectsBuild::bowlingArrow(GameObject& bowlingSlider) {
    auto* arrow = bowlingSlider.AddComponent<ArrowMovemenet>();
    arrow->slider = bowlingSlider.GetComponent<engine::Slider>();
    if (!arrow->slider) throw std::runtime_error("'" + bowlingSlider.name + "' has no slider for the bowling arrow");
}

void EffectsBuild::menu(GameObject& canvas, GameObject& mainMenuPanel) {
    GameObject* counter = engine::UiLayout::load("ui/fps_counter.json", &canvas);
    // The component sits on the canvas, not on the text object, which it switches off and on
    // itself.
    auto* fps = canvas.AddComponent<FpsDebug>();
    fps->text = counter->GetComponent<engine::Text>();
    if (!fps->text) throw std::runtime_error("ui/fps_counter.json: its root has no text");

    GameObject* lights = engine::UiLayout::load("ui/menu_lights.json", &PanelLookup::at(mainMenuPanel, "TopBar"));
    auto* flash = lights->AddComponent<EMLightFlashMainScreen>();
    for (int i = 0; i < lights->transform().childCount(); ++i)
        if (auto* lamp = lights->transform().GetChild(i)->gameObject().GetComponent<engine::Image>())
            flash->lamps.push_back(lamp);
}

void EffectsBuild::crowd(GameObject& root, const std::shared_ptr<engine::Material>& crowdMaterial, int stadium) {
    // The generator for the crowdframe/ names must be registered before CrowdFrames::of asks for
    // those textures; repeated calls do nothing.
    CrowdFrames::install();
    auto* switcher = root.AddComponent<TextureSwitcher>();
    switcher->CrowdMat = crowdMaterial;
    switcher->crowd = CrowdFrames::of(stadium);
}
