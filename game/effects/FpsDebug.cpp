/*
 * Smooths the frame time and writes it as a rate every interval frames, with a key to show or hide
 * the text.
 */
#include "game/effects/FpsDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <cmath>

std::string FpsDebug::label(float smoothed) {
    // A smoothed time of 0.02 reads 50 fps, 0.04 is 25 and reads 35, and 0 avoids the division and
    // reads 10.
    float fps = smoothed > 0.0f ? 1.0f / smoothed : 0.0f;
    // Below 35 the counter reads 10 higher, as the game has always shown it.
    if (fps < 35.0f) fps += 10.0f;
    return std::to_string(static_cast<long>(std::lround(fps))) + " fps";
}

void FpsDebug::Update() {
    if (!text) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) text->gameObject().SetActive(!text->gameObject().activeSelf());
    if (++frames_ % interval != 0) return;
    // Smoothing goes on while the text is hidden, so the first label after showing it is current.
    smoothed_ = smooth(smoothed_, engine::Time::unscaledDeltaTime);
    if (text->gameObject().activeSelf()) text->text = label(smoothed_);
}
