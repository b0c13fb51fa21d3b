/*
 * Opens an SDL window with an OpenGL 3.3 core context, feeds its events to the engine and shows a
 * frame. open() must succeed before present(), which uses the window. Back presses go to Input,
 * where they wait for the next beginFrame(), while a quit request comes back as false from
 * pumpEvents(). Saving on suspend happens in an event filter, ahead of the queue.
 */
#include "engine/platform/SdlWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"

#include <SDL_opengl.h>

#include <cstdlib>

namespace engine {

namespace {
// The system may give no time after these: save progress right inside the filter.
int lifecycleFilter(void*, SDL_Event* e) {
    if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING) PlayerPrefs::Save();
    // Nonzero keeps the event in the queue for pumpEvents(); zero would drop it.
    return 1;
}
} // namespace

// A variable that is set but empty counts as no display.
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool SdlWindow::open(const std::string& title, int width, int height) {
    auto log = Log::get("platform");
    // Makes Android deliver the back button as a key event, the AC_BACK that pumpEvents() looks
    // for, rather than leave the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log->warn("no video: {}", SDL_GetError());
        return false;
    }
    // SDL applies these when the window and context are created, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        log->warn("no window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log->warn("no OpenGL 3.3 context: {}", SDL_GetError());
        // The window exists without a context here; close() copes with that half-open state.
        close();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_SetEventFilter(lifecycleFilter, nullptr);
    int major = 0, minor = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    log->info("window {}x{}, OpenGL {}.{}", width, height, major, minor);
    return true;
}

void SdlWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // Tested before the pointers are cleared, so the video subsystem is released once and a second
    // close() does nothing.
    if (context_ || window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context_ = nullptr;
    window_ = nullptr;
}

bool SdlWindow::pumpEvents() {
    SDL_Event e;
    bool open = true;
    // Drains the whole queue even after a quit, so later events are still handled.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_KEYDOWN:
            // A held key sends repeats; only the first press counts.
            if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                Input::pressBack();
            break;
        case SDL_APP_DIDENTERFOREGROUND: resumed_ = true; break;
        default: break;
        }
    }
    return open;
}

void SdlWindow::present() {
    int w = 0, h = 0;
    // Read each frame because the window can be resized, and in pixels, which can differ from
    // window units on high-density displays.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.08f, 0.30f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
