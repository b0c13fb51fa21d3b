/*
 * Counts flags and writes the total as text, asking the animator to play its current state from 0
 * each time.
 */
#include "game/effects/FlagCounter.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

#include <string>

void FlagCounter::updateFlagCounter() {
    if (flagAnimation) flagAnimation->Play(flagAnimation->currentStateName(), 0.0f);
    ++flagNumber;
    show();
}

void FlagCounter::show() {
    if (counterText) counterText->text = std::to_string(flagNumber) + "/3";
}
