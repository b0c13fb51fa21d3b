/*
 * Each time its object is enabled, the counter restarts at 3 and runs a coroutine that rewrites
 * the label until it hides the object.
 */
#include "game/presentation/PauseCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"

#include <string>

void PauseCounter::Awake() { text_ = GetComponent<engine::Text>(); }

void PauseCounter::OnEnable() {
    time_ = 3;
    showCount();
    StartCoroutine(countdown());
}

void PauseCounter::showCount() {
    if (text_) text_->text = time_ > 0 ? std::to_string(time_) : "Start";
}

engine::Routine PauseCounter::countdown() {
    // "2", "1", "Start" and "Start" once more: four steps of a second after the "3".
    for (int step = 0; step < 4; ++step) {
        co_await engine::WaitForSeconds(1.0f);
        // Stops at zero: time_ goes 2, 1, 0, 0, and zero reads as "Start".
        if (time_ > 0) --time_;
        showCount();
    }
    engine::TimeScale::resumePlay();
    gameObject().SetActive(false);
}
