#pragma once
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <chrono>
#include <string>

namespace engine {

// The desktop (or phone) window with its OpenGL context and the renderer that draws into it.
// Translates SDL events into the engine's input and lifecycle requests.
class SdlWindow {
public:
    // Opens a resizable window with an OpenGL 3.3 core context (OpenGL ES 3.0 on Android, or when
    // SDL_OPENGL_ES_DRIVER=1; each is tried when the other fails) and makes the OpenGL renderer
    // current. Asks for QualitySettings::antiAliasing samples a pixel, and opens without them when
    // the driver has none. Returns false (with the reason logged) when no window can be had.
    bool open(const std::string& title, int width, int height);
    // Drops the renderer, then the context and the window.
    void close();
    ~SdlWindow() { close(); }

    // Drains pending events; returns false once the player closed the window.
    bool pumpEvents();
    // Ends a frame at the display's pace. The renderer shows each frame as it begins the next;
    // where that swap does not wait for the display (no vsync, as under Xvfb) this waits
    // instead, so frames come at the display's rate either way, or at Time::targetFrameRate when
    // the game asks for fewer.
    void pace();
    // The app came back from the background: the clock should not catch up.
    bool takeResumed() {
        bool r = resumed_;
        resumed_ = false;
        return r;
    }
    SDL_Window* handle() const { return window_; }

private:
    bool createWindow(const std::string& title, int width, int height, bool gles, int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    SdlInput input_;
    bool resumed_ = false;
    // Pacing: the display's frame time, and what the first frames showed of the swap's waiting.
    std::chrono::steady_clock::duration framePeriod_ = std::chrono::microseconds(16667);
    int framesTimed_ = 0, quickFrames_ = 0;
    bool swapWaits_ = true;
    std::chrono::steady_clock::time_point lastPresent_, deadline_;
};

// True when a display is there to open a window on.
bool displayAvailable();

} // namespace engine
