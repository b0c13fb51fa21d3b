/*
 * Turns each SDL input event into calls on Input, with positions converted to reference pixels.
 * translate is the entry: it picks the handler by event type, and keys, pad buttons and stick
 * directions all end as key codes going down or up. Between events the class remembers the open
 * pads, the direction held on each stick axis and the slot of each touching finger, so that a
 * later release matches its press.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/input/Viewport.h"

#include <algorithm>

namespace engine {

namespace {
// Read afresh for each position, so a resized window takes effect at the next event. Without a
// window the size stays 0 x 0.
Viewport viewportOf(SDL_Window* window) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return Viewport::fit(static_cast<float>(w), static_cast<float>(h));
}

Vector2 fromWindow(SDL_Window* window, float x, float y) { return viewportOf(window).windowToReference({x, y}); }

// SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide becomes 400
// before the viewport maps it.
Vector2 fromFinger(SDL_Window* window, float nx, float ny) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return viewportOf(window).windowToReference({nx * static_cast<float>(w), ny * static_cast<float>(h)});
}

KeyCode keyOf(SDL_Keycode sym) {
    // Letters and digits are mapped by offset, 'c' being A + 2, so KeyCode must keep A to Z and
    // Alpha0 to Alpha9 consecutive and in order.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}

// The stick counts as pressed past the first threshold and released only below the second, so a
// thumb resting near the edge does not chatter.
constexpr Sint16 kStickPressed = 16000;
constexpr Sint16 kStickReleased = 8000;

KeyCode keyOfButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::Escape;
    default: return KeyCode::None;
    }
}

// A stick axis moved to `value`: the direction it now holds (-1, 0, 1), given the one it held.
int stickDirection(int held, Sint16 value) {
    // Widened to int, so that negating or multiplying the lowest Sint16 cannot overflow.
    const int v = value;
    if (held == 0) return v >= kStickPressed ? 1 : v <= -kStickPressed ? -1 : 0;
    // The product is positive while the stick stays on the held side. Held 1, a value of 9000
    // keeps 1 and 7000 gives 0; a jump to -20000 gives -1 at once, without passing through 0.
    return held * v >= kStickReleased ? held : (v >= kStickPressed ? 1 : v <= -kStickPressed ? -1 : 0);
}

// Sends key events only when the direction changes. Going straight from -1 to 1 releases the
// negative key before pressing the positive one, so the two are not left down together.
void holdDirection(int& held, int now, KeyCode negative, KeyCode positive) {
    if (now == held) return;
    if (held != 0) Input::keyUp(held < 0 ? negative : positive);
    if (now != 0) Input::keyDown(now < 0 ? negative : positive);
    held = now;
}
} // namespace

void SdlInput::closeControllers() {
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    stickX_ = stickY_ = 0;
}

void SdlInput::controllerAdded(int deviceIndex) {
    // An added event carries a device index, while later events name the pad by instance id, so
    // the id is looked up here as the key. Opening a pad that is already open raises SDL's
    // reference count, which is why the duplicate below is closed again.
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (const auto& p : pads_)
        if (p.first == id) {
            SDL_GameControllerClose(pad); // already open: SDL reports plugged-in pads once more at start
            return;
        }
    pads_.emplace_back(id, pad);
}

void SdlInput::controllerRemoved(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (it->first == id) {
            // The entry still owns the handle, so it is closed before the erase. The loop must end
            // after that, since the erase invalidates the iterator.
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            // A stick held while the pad went away lets go.
            holdDirection(stickX_, 0, KeyCode::LeftArrow, KeyCode::RightArrow);
            holdDirection(stickY_, 0, KeyCode::UpArrow, KeyCode::DownArrow);
            return;
        }
}

// The axis state is shared by the pads: the event's pad id is not looked at, and axes other than
// the left stick's are ignored.
void SdlInput::controllerAxis(const SDL_ControllerAxisEvent& e) {
    // SDL's y axis grows downwards.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        holdDirection(stickX_, stickDirection(stickX_, e.value), KeyCode::LeftArrow, KeyCode::RightArrow);
    else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY)
        holdDirection(stickY_, stickDirection(stickY_, e.value), KeyCode::UpArrow, KeyCode::DownArrow);
}

// Returns the slot of a finger already known, whatever `create` says. For an unknown one it
// returns -1, or assigns a slot when `create` is true.
int SdlInput::fingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const auto& [key, slot] : fingers_)
        if (key.first == touch && key.second == finger) return slot;
    if (!create) return -1;
    // Counts up past the slots in use: with 0 and 2 taken, the new finger gets 1.
    int slot = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
    fingers_.push_back({{touch, finger}, slot});
    return slot;
}

void SdlInput::releaseSlot(int slot) {
    std::erase_if(fingers_, [slot](const auto& f) { return f.second == slot; });
}

bool SdlInput::translate(const SDL_Event& e, SDL_Window* window) {
    switch (e.type) {
    // Touch also arrives as mouse events marked SDL_TOUCH_MOUSEID: the finger events carry it.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Ignored buttons still return true, because they are input events and count as used up.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Input::pointerDown(Input::mousePointer,
                               fromWindow(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        else
            Input::pointerUp(Input::mousePointer,
                             fromWindow(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            Input::pointerMove(Input::mousePointer,
                               fromWindow(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return true;
    case SDL_FINGERDOWN:
        Input::pointerDown(fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, true),
                           fromFinger(window, e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION: {
        // Looked up without creating, so a motion from a finger that has no slot is dropped
        // instead of starting a pointer.
        int slot = fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, false);
        if (slot >= 0) Input::pointerMove(slot, fromFinger(window, e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERUP: {
        int slot = fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, false);
        if (slot >= 0) {
            // The slot is freed only after the release is reported; from then on the next finger
            // down may reuse the number.
            Input::pointerUp(slot, fromFinger(window, e.tfinger.x, e.tfinger.y));
            releaseSlot(slot);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat; the game wants presses.
        if (e.key.repeat) return true;
        const bool down = e.type == SDL_KEYDOWN;
        // Escape gives both a back press and its own key code. The system back key has no entry in
        // keyOf, so pressBack is what carries it.
        if (down && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            Input::pressBack();
        KeyCode key = keyOf(e.key.keysym.sym);
        if (down)
            Input::keyDown(key);
        else
            Input::keyUp(key);
        return true;
    }
    case SDL_TEXTINPUT: Input::textInput(e.text.text); return true;
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        // Matches Escape on the keyboard: a back press on the way down, besides the Escape key
        // itself.
        if (down && e.cbutton.button == SDL_CONTROLLER_BUTTON_B) Input::pressBack();
        const KeyCode key = keyOfButton(e.cbutton.button);
        if (down)
            Input::keyDown(key);
        else
            Input::keyUp(key);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis); return true;
    default: return false;
    }
}

void SdlInput::syncTextInput() {
    const bool want = Input::textInputActive();
    // Compares with SDL's own state, so calling this every frame starts or stops text input only
    // on a change.
    if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace engine
