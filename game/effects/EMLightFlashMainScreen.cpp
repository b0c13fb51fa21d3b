/*
 * Picks a random colour every period and shows it brightened on a material and on lamp graphics.
 * Update only keeps the time; flash draws one colour for all lamps, so they change together.
 */
#include "game/effects/EMLightFlashMainScreen.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {
float toGamma(float linear) {
    if (linear <= 0.0031308f) return 12.92f * std::max(linear, 0.0f);
    return 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}
} // namespace

// White at emission 2 gives about 1.35 per channel, which flash hands to the material as it is but
// caps at 1 for the graphics; alpha is not scaled.
engine::Color EMLightFlashMainScreen::glow(const engine::Color& c, float emission) {
    return {toGamma(c.r * emission), toGamma(c.g * emission), toGamma(c.b * emission), c.a};
}

void EMLightFlashMainScreen::Update() {
    since_ += engine::Time::deltaTime;
    if (since_ < period) return;
    since_ = 0.0f;
    flash();
}

void EMLightFlashMainScreen::flash() {
    if (colors.empty()) return;
    const engine::Color g = glow(colors[static_cast<size_t>(dice_.below(static_cast<int>(colors.size())))], emission);
    if (mat) mat->emissionColor = g;
    // A graphic cannot glow: it shows the colour at full strength.
    const engine::Color shown{std::min(g.r, 1.0f), std::min(g.g, 1.0f), std::min(g.b, 1.0f), 1.0f};
    for (engine::Graphic* lamp : lamps)
        if (lamp) lamp->color = shown;
}
