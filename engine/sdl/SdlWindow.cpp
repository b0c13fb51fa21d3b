#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// A software OpenGL driver allocates and frees its vertex buffers draw by draw. The C library
// would give the top of the heap back to the system after each free and take it again at the
// next draw, and every page it takes again is faulted in afresh: milliseconds a frame. Keeping
// freed memory (it is touched again within the frame) costs none beyond the frame's own peak.
void keepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20); // a fixed trim threshold stops the adaptive one too
#endif
}

// The system may give no time after these: save progress right inside the filter.
int lifecycleFilter(void*, SDL_Event* e) {
    if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING) PlayerPrefs::Save();
    return 1;
}

bool preferGles() {
#if defined(__ANDROID__)
    return true;
#else
    return SDL_GetHintBoolean(SDL_HINT_OPENGL_ES_DRIVER, SDL_FALSE) == SDL_TRUE;
#endif
}
} // namespace

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool SdlWindow::createWindow(const std::string& title, int width, int height, bool gles, int samples) {
    auto log = Log::get("platform");
    SDL_GL_ResetAttributes();
    if (samples > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log->warn("no window: {}", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log->warn("no {} context: {}", gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) log->debug("no vsync: {}", SDL_GetError());
    try {
        Renderer::setCurrent(std::make_unique<GlRenderer>(window_, gles));
    } catch (const std::exception& e) {
        log->error("cannot draw with {}: {}", gles ? "OpenGL ES" : "OpenGL", e.what());
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        context_ = nullptr;
        window_ = nullptr;
        return false;
    }
    int major = 0, minor = 0, given = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    if (samples > 1) SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &given);
    log->info("window {}x{}, OpenGL{} {}.{}{}", width, height, gles ? " ES" : "", major, minor,
              given > 1 ? ", " + std::to_string(given) + " samples a pixel" : std::string());
    return true;
}

bool SdlWindow::open(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::get("platform")->warn("no video: {}", SDL_GetError());
        return false;
    }
    const bool gles = preferGles();
    const int samples = QualitySettings::antiAliasing > 1 ? QualitySettings::antiAliasing : 0;
    auto eitherApi = [&](int n) {
        return createWindow(title, width, height, gles, n) || createWindow(title, width, height, !gles, n);
    };
    bool made = samples > 1 && eitherApi(samples);
    if (samples > 1 && !made)
        Log::get("platform")->warn("no window with {} samples a pixel: opening one without", samples);
    if (!made && !eitherApi(0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetEventFilter(lifecycleFilter, nullptr);
    keepFreedMemory();
    // Controllers are welcome, not needed: without the subsystem the keyboard and mouse remain.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::get("platform")->info("no game controllers: {}", SDL_GetError());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / mode.refresh_rate));
    swapWaits_ = true;
    framesTimed_ = quickFrames_ = 0;
    return true;
}

void SdlWindow::close() {
    if (!window_) return;
    // The renderer frees its GPU objects: the context must still be there.
    Renderer::setCurrent(nullptr);
    SDL_SetEventFilter(nullptr, nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    input_.closeControllers();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    context_ = nullptr;
    window_ = nullptr;
}

bool SdlWindow::pumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_APP_DIDENTERFOREGROUND: resumed_ = true; break;
        default: input_.translate(e, window_); break;
        }
    }
    input_.syncTextInput();
    return open;
}

void SdlWindow::pace() {
    const auto now = std::chrono::steady_clock::now();
    // Judge the swap on the first frames: with vsync they cannot come faster than the display.
    constexpr int kJudgedFrames = 30;
    if (framesTimed_ < kJudgedFrames) {
        if (framesTimed_ > 0 && now - lastPresent_ < framePeriod_ * 3 / 4) ++quickFrames_;
        lastPresent_ = now;
        if (++framesTimed_ == kJudgedFrames && quickFrames_ > kJudgedFrames / 2) {
            swapWaits_ = false;
            Log::get("platform")
                ->info("the display does not pace the frames: waiting for {} Hz instead",
                       std::lround(1.0 / std::chrono::duration<double>(framePeriod_).count()));
        }
        return;
    }
    // The game may ask for fewer frames than the display gives (Time::targetFrameRate).
    auto period = framePeriod_;
    if (Time::targetFrameRate > 0)
        period = std::max(period, std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / Time::targetFrameRate)));
    if (swapWaits_ && period == framePeriod_) return;
    // Wait for the next tick of a steady rhythm; a late frame starts a new one instead of hurrying.
    deadline_ += period;
    if (now > deadline_) {
        deadline_ = now;
        return;
    }
    std::this_thread::sleep_until(deadline_);
}

} // namespace engine
