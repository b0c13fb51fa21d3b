#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

namespace engine {

// Translates SDL's mouse, finger, key and text events into Input, in reference pixels: window
// pixels go through the Viewport of the window's current size, fingers are normalised to the
// window first. Game controllers (SDL's game-controller mapping) play as the keyboard: the d-pad
// and the left stick are the arrow keys, A is Space (the timing key) and B is the back key. Only
// translates; routing happens in the frame.
class SdlInput {
public:
    // Lets go of the controllers; before SDL's controller subsystem closes.
    void closeControllers();

    // Returns whether the event was an input event (and so is used up).
    bool translate(const SDL_Event& event, SDL_Window* window);
    // Starts or stops SDL text input (the on-screen keyboard on a phone) to match whether a text
    // field has the focus. Once per frame.
    void syncTextInput();

private:
    int fingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void releaseSlot(int slot);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID id);
    void controllerAxis(const SDL_ControllerAxisEvent& e);

    // The controllers plugged in, by instance id.
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> pads_;
    // Where the left stick points on each axis (-1, 0, 1), as arrow keys held.
    int stickX_ = 0, stickY_ = 0;

    // Fingers get the lowest free small id while they touch, as Input numbers them.
    std::vector<std::pair<std::pair<SDL_TouchID, SDL_FingerID>, int>> fingers_;
};

} // namespace engine
