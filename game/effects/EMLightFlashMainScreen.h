#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "game/effects/EffectDice.h"

#include <memory>
#include <vector>

namespace engine {
struct Material;
class Graphic;
} // namespace engine

// The main menu's lights: every two seconds they glow in another of `colors`, `emission` times
// as bright, on the lamp material and on the lamp graphics of the menu.
class EMLightFlashMainScreen : public engine::Behaviour {
public:
    static constexpr float period = 2.0f;

    std::shared_ptr<engine::Material> mat;
    std::vector<engine::Graphic*> lamps;
    std::vector<engine::Color> colors{{1, 0, 0, 1}, {1, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}};
    float emission = 2.0f;

    void Update() override;

    // The glow shown for `colour`: scaled by `emission`, then from linear to gamma space.
    static engine::Color glow(const engine::Color& colour, float emission);

private:
    void flash();
    float since_ = period; // the first frame lights them
    EffectDice dice_;
};
