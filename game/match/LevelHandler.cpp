/*
 * On enable, works out a resting position for the list, then moves it forward each frame until it
 * is within 0.05 of that.
 */
#include "game/match/LevelHandler.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameConstants.h"

void LevelHandler::OnEnable() { initalValues(); }

void LevelHandler::initalValues() {
    ScrolValue = 0;
    Scroll = true;
    if (Level.empty()) return;
    const float share = 1.0f / static_cast<float>(Level.size());
    // With ten levels the share is 0.1, so current levels 1, 2 and 3 give 0.04, 0.056 and 0.0624.
    for (int32_t i = 0, n = GameConstants::getCurrentLevel(); i < n; ++i) ScrolValue = (ScrolValue + share) / 2.5f;
}

void LevelHandler::Update() {
    if (!Scroll) return;
    if (!scrolRect) {
        Scroll = false;
        return;
    }
    engine::Vector2 at = scrolRect->normalizedPosition();
    if (at.x < ScrolValue - 0.05f) {
        at.x += 0.5f * engine::Time::deltaTime + 0.01f;
        scrolRect->setNormalizedPosition(at);
    } else {
        Scroll = false; // arrived (or already past): from now on the list is the finger's
    }
}
