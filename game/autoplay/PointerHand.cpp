/*
 * Queues gestures as batches of pointer events, one batch per frame. tap and swipe only fill the
 * queue; step sends the front batch and drops it, and busy stays true until the last one has gone.
 */
#include "game/autoplay/PointerHand.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace {
constexpr int kFinger = 0; // the first finger, as on a phone
}

void PointerHand::tap(engine::Vector2 at) {
    frames_.push_back({{Kind::Down, at}});
    frames_.push_back({{Kind::Up, at}});
}

void PointerHand::swipe(engine::Vector2 from, engine::Vector2 to, int frames) {
    // At least one frame, which also keeps the division below from zero.
    frames = std::max(frames, 1);
    frames_.push_back({{Kind::Down, from}});
    for (int i = 1; i < frames; ++i) {
        // With 4 frames the moves fall at 1/4, 1/2 and 3/4 of the way; the end point comes in the
        // last batch.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        frames_.push_back({{Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
    }
    // Move and Up share a frame, so the finger is at the exact end point when it lifts.
    frames_.push_back({{Kind::Move, to}, {Kind::Up, to}});
}

void PointerHand::step() {
    if (frames_.empty()) return;
    for (const Touch& t : frames_.front()) {
        switch (t.kind) {
        case Kind::Down: engine::Input::pointerDown(kFinger, t.at); break;
        case Kind::Move: engine::Input::pointerMove(kFinger, t.at); break;
        case Kind::Up: engine::Input::pointerUp(kFinger, t.at); break;
        }
    }
    frames_.pop_front();
}
