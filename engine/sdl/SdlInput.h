#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

namespace engine {

// Translates SDL's mouse, finger, key and text events into Input, in reference pixels: window
// pixels go through the Viewport of the window's current size, fingers are normalised to the
// window first. Only translates; routing happens in the frame.
class SdlInput {
public:
    // Returns whether the event was an input event (and so is used up).
    bool translate(const SDL_Event& event, SDL_Window* window);
    // Starts or stops SDL text input (the on-screen keyboard on a phone) to match whether a text
    // field has the focus. Once per frame.
    void syncTextInput();

private:
    int fingerSlot(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void releaseSlot(int slot);

    // Fingers get the lowest free small id while they touch, as Input numbers them.
    std::vector<std::pair<std::pair<SDL_TouchID, SDL_FingerID>, int>> fingers_;
};

} // namespace engine
