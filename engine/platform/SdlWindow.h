#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// The desktop window with its OpenGL context. Translates SDL events into the engine's input and
// lifecycle requests; drawing belongs to the renderer.
class SdlWindow {
public:
    // Opens a window; returns false (with the reason logged) when no window can be had.
    bool open(const std::string& title, int width, int height);
    void close();
    ~SdlWindow() { close(); }

    // Drains pending events; returns false once the player closed the window.
    bool pumpEvents();
    void present();
    // The app came back from the background: the clock should not catch up.
    bool takeResumed() {
        bool r = resumed_;
        resumed_ = false;
        return r;
    }
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool resumed_ = false;
};

// True when a display is there to open a window on.
bool displayAvailable();

} // namespace engine
