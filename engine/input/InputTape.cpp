/*
 * Copies a frame's input out of Input and feeds it back through the same calls the platform uses,
 * so a replayed frame goes through beginFrame like a live one.
 */
#include "engine/input/InputTape.h"

namespace engine {

bool InputTape::capture(uint64_t frame, TapedFrame& out) {
    const std::vector<Input::Event>& events = Input::frameEvents();
    // The back key is a flag outside the event list, so it is tested apart. out stays untouched
    // when this returns false.
    if (events.empty() && !Input::backKeyDown()) return false;
    out.frame = frame;
    out.back = Input::backKeyDown();
    out.events = events;
    return true;
}

void InputTape::inject(const TapedFrame* taped) {
    Input::discardPending();
    if (!taped) return;
    if (taped->back) Input::pressBack();
    using T = Input::Event::Type;
    // The primary mark is not passed on; beginFrame works it out again from the order of presses.
    for (const Input::Event& e : taped->events) {
        switch (e.type) {
        case T::PointerDown: Input::pointerDown(e.pointer, e.position); break;
        case T::PointerMove: Input::pointerMove(e.pointer, e.position); break;
        case T::PointerUp: Input::pointerUp(e.pointer, e.position); break;
        case T::KeyDown: Input::keyDown(e.key); break;
        case T::KeyUp: Input::keyUp(e.key); break;
        case T::Text: Input::textInput(e.text); break;
        }
    }
}

} // namespace engine
