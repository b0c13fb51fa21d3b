/*
 * Turns the frame's input events into presses, drags, releases, clicks and typing on UI
 * components. One shared State holds the press in progress, the focused field and the click
 * record; route feeds the events in order to the pointer and key functions, which change it. The
 * handlers they call are game code that may hide or destroy controls, so state is set or cleared
 * before a handler runs and looked at again afterwards. The state holds plain pointers, so forget
 * must be called for a target before it goes away.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiKinds.h"

#include <exception>

namespace engine {

namespace {
struct Press {
    // Null means that no press is in progress.
    PointerTarget* target = nullptr;
    // Moves and releases of a pointer with another number are ignored while this press lasts.
    int pointer = 0;
    Vector2 pressPosition;
    bool scrolled = false; // handed to a scroll view: no click at the end
};

struct State {
    int hookId = 0;
    Press press;
    InputField* focused = nullptr;
    uint64_t clicks = 0;
    std::string lastClick;
};

// Never destroyed: components leaving at program exit still report to it.
State& state() {
    static State* s = new State;
    return *s;
}

// Climbs from the object hit to the first active, enabled target, so a press on a button's label
// reaches the button. The kind bit comes from a dynamic_cast on the same type, which is what
// allows the static_cast here.
PointerTarget* targetOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (uiKindsOf(*c) & UiKind::PointerTarget)
                if (auto* p = static_cast<PointerTarget*>(c.get());
                    p->isActiveAndEnabled() && !t->gameObject().isDestroyed())
                    return p;
    return nullptr;
}

// Images (and Texts with raycastTarget on) stop presses, as do targets that catch them by their
// rectangle.
bool catchesPresses(const UiNode& n) {
    if (n.graphic && n.graphic->raycastTarget) return true;
    for (const auto& c : n.object->components())
        if (uiKindsOf(*c) & UiKind::PointerTarget)
            if (const auto* p = static_cast<const PointerTarget*>(c.get()); p->enabled() && p->catchesPresses())
                return true;
    return false;
}

// The search starts at the parent, so a scroll view that is itself the target never finds itself.
ScrollRect* scrollAbove(PointerTarget* target) {
    const Transform* start = target->transform().parent();
    for (const Transform* t = start; t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Routing calls into game handlers: one that throws is logged, and routing goes on.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::get("ui")->error("{}: {}", what, e.what());
    }
}

PointerEvent eventFor(const Input::Event& e, const Press& p) { return {e.pointer, e.position, p.pressPosition}; }

void pointerDown(const Input::Event& e) {
    State& s = state();
    if (s.press.target) {
        // A press that never saw its release (a lost up): end it without a click.
        PointerTarget* old = s.press.target;
        // Cleared before the handler runs, so the old press is no longer reported by
        // pressedTarget.
        s.press = {};
        guarded("release", [&] { old->pointerReleased({e.pointer, e.position, e.position}); });
    }
    PointerTarget* target = UiInput::targetAt(e.position);
    // A press anywhere but on the focused field ends its edit, even a press on empty space.
    if (s.focused && static_cast<PointerTarget*>(s.focused) != target) UiInput::focus(nullptr);
    if (!target) return;
    // Recorded before the handler is called, so that forget can drop the press if the handler
    // disables the target.
    s.press = {target, e.pointer, e.position, false};
    guarded("press", [&] { target->pointerPressed(eventFor(e, s.press)); });
}

void pointerMove(const Input::Event& e) {
    State& s = state();
    PointerTarget* target = s.press.target;
    if (!target || e.pointer != s.press.pointer) return;
    if (!target->draggable()) {
        // From (100, 100), a move to (110, 110) is about 14.1 away and still a press; (112, 110)
        // is about 15.6 and scrolls.
        if (Vector2::Distance(e.position, s.press.pressPosition) < UiInput::dragThreshold) return;
        ScrollRect* scroll = scrollAbove(target);
        if (!scroll) return;
        // The finger travels: it scrolls the list rather than pressing the control in it.
        const PointerEvent start{e.pointer, s.press.pressPosition, s.press.pressPosition};
        guarded("release", [&] { target->pointerReleased(eventFor(e, s.press)); });
        // The scroll view gets the first press position, not the current one, so the distance
        // already travelled is part of its drag.
        s.press = {scroll, e.pointer, start.pressPosition, true};
        guarded("press", [&] { scroll->pointerPressed(start); });
        // Read again, as the scroll view's press handler may have led to forget, which leaves no
        // target to drag.
        target = s.press.target;
        if (!target) return;
    }
    guarded("drag", [&] { target->pointerDragged(eventFor(e, s.press)); });
}

void pointerUp(const Input::Event& e) {
    State& s = state();
    PointerTarget* target = s.press.target;
    if (!target || e.pointer != s.press.pointer) return;
    // Copied before the state is cleared, as the event and the click test below still need it.
    const Press press = s.press;
    s.press = {};
    const PointerEvent ev = eventFor(e, press);
    guarded("release", [&] { target->pointerReleased(ev); });
    // The release handler may have hidden or destroyed the target: then it is no click.
    if (press.scrolled || UiInput::targetAt(e.position) != target) return;
    // Taken before the click, as the handler may destroy the object it belongs to.
    const std::string path = target->gameObject().path();
    bool acted = false;
    guarded("click", [&] { acted = target->pointerClicked(ev); });
    if (acted) {
        ++s.clicks;
        s.lastClick = path;
    }
}

void keyDown(KeyCode key) {
    InputField* field = state().focused;
    if (!field) return;
    if (key == KeyCode::Backspace)
        guarded("backspace", [&] { field->backspace(); });
    else if (key == KeyCode::Return || key == KeyCode::Escape)
        UiInput::focus(nullptr);
}
} // namespace

void UiInput::install() {
    State& s = state();
    // Calling install again adds no second hook, which would route twice a frame; if the loop no
    // longer has the hook, it is added anew.
    if (!GameLoop::hookExists(s.hookId)) s.hookId = GameLoop::addHook(GameLoop::Stage::Input, route);
}

void UiInput::route() {
    using T = Input::Event::Type;
    const std::vector<Input::Event>& events = Input::takeFrameEvents();
    for (const Input::Event& e : events) {
        switch (e.type) {
        case T::PointerDown:
            if (e.primary) pointerDown(e);
            break;
        case T::PointerMove:
            if (e.primary) pointerMove(e);
            break;
        case T::PointerUp:
            if (e.primary) pointerUp(e);
            break;
        case T::KeyDown: keyDown(e.key); break;
        case T::KeyUp: break;
        case T::Text:
            if (InputField* field = state().focused) guarded("typing", [&] { field->typeText(e.text); });
            break;
        }
    }
}

GameObject* UiInput::raycast(Vector2 point) { return Canvas::topmostAt(point, catchesPresses); }

PointerTarget* UiInput::targetAt(Vector2 point) { return targetOf(raycast(point)); }
PointerTarget* UiInput::pressedTarget() { return state().press.target; }
InputField* UiInput::focusedField() { return state().focused; }

void UiInput::focus(InputField* field) {
    State& s = state();
    if (s.focused == field) return;
    InputField* old = s.focused;
    // The new focus is in place before the old field hears of it, so its focusLost may move the
    // focus on; the check below then skips the field that was passed over.
    s.focused = field;
    Input::setTextInputActive(field != nullptr);
    if (old) guarded("end of edit", [&] { old->focusLost(); });
    if (field && s.focused == field) field->focusGained();
}

void UiInput::forget(PointerTarget* target) {
    State& s = state();
    if (s.press.target == target) s.press = {};
    if (static_cast<PointerTarget*>(s.focused) == target) {
        // Set directly and not through focus(nullptr), which would call focusLost on a field that
        // is leaving.
        s.focused = nullptr;
        Input::setTextInputActive(false);
    }
}

uint64_t UiInput::clickCount() { return state().clicks; }
const std::string& UiInput::lastClickPath() { return state().lastClick; }

} // namespace engine
