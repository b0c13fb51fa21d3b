#include "engine/sdl/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/input/Viewport.h"

#include <algorithm>

namespace engine {

namespace {
Viewport viewportOf(SDL_Window* window) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return Viewport::fit(static_cast<float>(w), static_cast<float>(h));
}

Vector2 fromWindow(SDL_Window* window, float x, float y) { return viewportOf(window).windowToReference({x, y}); }

Vector2 fromFinger(SDL_Window* window, float nx, float ny) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return viewportOf(window).windowToReference({nx * static_cast<float>(w), ny * static_cast<float>(h)});
}

KeyCode keyOf(SDL_Keycode sym) {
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
} // namespace

int SdlInput::fingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    for (const auto& [key, slot] : fingers_)
        if (key.first == touch && key.second == finger) return slot;
    if (!create) return -1;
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
        int slot = fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, false);
        if (slot >= 0) Input::pointerMove(slot, fromFinger(window, e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERUP: {
        int slot = fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, false);
        if (slot >= 0) {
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
    default: return false;
    }
}

void SdlInput::syncTextInput() {
    const bool want = Input::textInputActive();
    if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace engine
