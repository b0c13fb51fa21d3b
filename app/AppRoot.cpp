/*
 * Runs one session of the program, from choosing the data folder to the exit status. A failure to
 * find that folder, start the stores or read the script returns 2; one from installing the
 * services onwards becomes 1, and the end-of-run work is still done. One function, stepFrame,
 * plays a frame for the script driver and the frame loop alike, so both obey a closed window, a
 * quit request or a stop signal. The paths and the random seed are set before the game's setUp
 * hook, and the services are installed before scene 0 loads.
 */
#include "app/AppRoot.h"
#include "app/StopSignals.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/RenderDriverCommands.h"
#include "engine/driver/UiDriverCommands.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Paths.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/ServiceConfig.h"
#include "engine/ui/UiInput.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

using namespace engine;

namespace {
// Headless frames advance by this much whatever the clock says, so the length of a run in game
// time follows from its frame count: 720 frames are 12 seconds.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Without a limit a headless run shows the start-up and the menu, then ends.
constexpr double kDefaultHeadlessSeconds = 12.0;

// Thrown before a frame once a stop signal has come: it ends the frame loop or the script as a
// window's close button does, between two frames.
struct StopRequested {
    int signal;
};

const char* signalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the script '" + path + "'");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The engine's own driver commands; the game adds the ones that know its state.
void addEngineCommands(Driver& d, const GameHooks& hooks) {
    using C = Driver::Command;
    // Waiting is counted in frames: wait 0.25 plays lround(0.25 * 60) = 15 of them, whatever time
    // they take in a window.
    d.addCommand(
        "wait",
        [](const C& c) {
            Driver::expectArgs(c, 1, 1);
            Driver::parseSeconds(c.args[0], "seconds");
        },
        [&d](const C& c) { d.frames(std::lround(Driver::parseSeconds(c.args[0], "seconds") * 60.0)); });
    d.addCommand(
        "frames",
        [](const C& c) {
            Driver::expectArgs(c, 1, 1);
            Driver::parseCount(c.args[0], "frames");
        },
        [&d](const C& c) { d.frames(Driver::parseCount(c.args[0], "frames")); });
    // Integers are written bare, strings in quotes: set_pref PlayerName "Sam Lee".
    auto isQuoted = [](const C& c) { return c.text.find('"') != std::string::npos; };
    d.addCommand(
        "set_pref",
        [isQuoted](const C& c) {
            Driver::expectArgs(c, 2, 2);
            if (!isQuoted(c)) Driver::parseInt(c.args[1], "value");
        },
        [isQuoted](const C& c) {
            if (isQuoted(c))
                PlayerPrefs::SetString(c.args[0], c.args[1]);
            else
                PlayerPrefs::SetInt(c.args[0], static_cast<int32_t>(Driver::parseInt(c.args[1], "value")));
            PlayerPrefs::Save();
        });
    // Both types are compared as text, so a stored integer 5 and a stored string 5 both satisfy
    // expect_pref Best 5. A missing key fails with its own message before the search, which would
    // otherwise leave an empty value to compare.
    d.addCommand(
        "expect_pref", [](const C& c) { Driver::expectArgs(c, 2, 2); },
        [](const C& c) {
            const std::string& key = c.args[0];
            if (!PlayerPrefs::HasKey(key)) throw DriverFailure("key '" + key + "' is not stored");
            std::string actual;
            for (const auto& [k, v] : PlayerPrefs::entries())
                if (k == key)
                    actual = std::holds_alternative<int32_t>(v) ? std::to_string(std::get<int32_t>(v))
                                                                : std::get<std::string>(v);
            if (actual != c.args[1]) throw DriverFailure("'" + key + "' is " + actual + ", expected " + c.args[1]);
        });
    d.addCommand(
        "dump", [](const C& c) { Driver::expectArgs(c, 0, 0); },
        [&hooks](const C&) { std::cout << hooks.stateLine() << std::endl; });
}
} // namespace

int AppRoot::run(const AppOptions& options, const GameHooks& hooks) {
    auto log = Log::get("platform");
    Log::setLevel(options.verbose ? spdlog::level::debug : spdlog::level::info);

    std::filesystem::path dataDir;
    try {
        dataDir = Paths::dataFolder(options.dataDir, "fingerstrike", "cricket");
    } catch (const std::exception& e) {
        std::cerr << "cricket: " << e.what() << "\n";
        return 2;
    }
    // Set before the services and the game start: the configuration is found through assetPath,
    // and the setUp hook may open files of its own under persistentDataPath.
    Application::persistentDataPath = dataDir;
    Application::assetPath = Paths::assetFolder();
    Application::quitRequested = false;
    Random::InitState(options.seed
                          ? *options.seed
                          : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    FrameStats stats;
    stats.begin();
    try {
        ServiceConfig::load(Application::assetPath / "config" / "services.json");
        PlayerPrefs::open(dataDir / "prefs.db");
        hooks.setUp();
    } catch (const std::exception& e) {
        std::cerr << "cricket: cannot start: " << e.what() << "\n";
        return 2;
    }

    SdlWindow window;
    // The display is not even asked for when headless is forced, and a window that fails to open
    // means a headless run, not an error.
    bool windowed = !options.headless && displayAvailable() && window.open("Cricket", 1280, 720);
    Application::headless = !windowed;
    if (!windowed) log->info("running headless");
    Audio::init(Application::headless);
    Animator::setPoseOnDemand(Application::headless); // nothing is drawn: pose what is read
    // A window ends through its own close event; headless, the signals are the way to end a run.
    // After the audio start, which may set SDL's own handlers.
    if (!windowed) installStopSignals();

    bool windowOpen = true;
    uint64_t scenesSeen = 0;
    uint64_t framesRun = 0;
    auto stepFrame = [&] {
        // A script can ask for more frames after the window closed or a quit was requested; they
        // do nothing.
        if (!windowOpen || Application::quitRequested) return;
        // Thrown, not returned, so that it also leaves a script in the middle of a command.
        if (const int signal = stopSignal()) throw StopRequested{signal};
        auto begin = std::chrono::steady_clock::now();
        // Starts equal to begin, so the first windowed frame without a fixed step has a dt of 0;
        // after that dt is the time between the starts of two frames.
        static auto last = begin;
        float dt = kHeadlessFrame;
        if (windowed) {
            windowOpen = window.pumpEvents();
            if (!options.fixedStep) dt = std::chrono::duration<float>(begin - last).count();
            // A fixed-step run plays every frame alike, back from the background or not.
            if (window.takeResumed() && !options.fixedStep) {
                // The time spent in the background is dropped, or the game would receive it as one
                // long frame.
                dt = 0;
                GameLoop::resetAccumulator();
            }
        }
        last = begin;
        // Both hooks get the same number for a frame, 0 for the first. They stand on either side
        // of Input::beginFrame, so both act before the game runs the frame.
        if (hooks.beforeInput) hooks.beforeInput(framesRun);
        Input::beginFrame();
        if (hooks.afterInput) hooks.afterInput(framesRun);
        ++framesRun;
        GameLoop::runFrame(dt);
        // Compared by count and not by name, so that loading the same scene again is noted too.
        if (SceneManager::loadCount() != scenesSeen) {
            scenesSeen = SceneManager::loadCount();
            stats.sceneEntered(SceneManager::GetActiveScene().name, Time::unscaledTime);
        }
        if (windowed) window.pace(); // to the display or Time::targetFrameRate
        stats.frameDone(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    };

    Driver driver(stepFrame);
    addEngineCommands(driver, hooks);
    addUiDriverCommands(driver);
    addRenderDriverCommands(driver);
    if (hooks.addDriverCommands) hooks.addDriverCommands(driver);
    if (!options.script.empty()) {
        try {
            driver.parse(readFile(options.script), options.script);
        } catch (const std::exception& e) {
            std::cerr << "cricket: " << e.what() << "\n";
            return 2;
        }
    }

    int status = 0;
    try {
        UiInput::install();
        Animator::install();
        PhysicsWorld::install();
        // Headless nobody looks: frames are not even planned.
        if (windowed) Renderer::install();
        SceneManager::LoadScene(0);
        if (!options.script.empty()) driver.run();
        long frames = options.frames ? *options.frames : 0;
        // Seconds win over frames if both are set: 2.5 seconds become 150 frames.
        if (options.seconds) frames = std::lround(*options.seconds * 60.0);
        // A script without a limit ends the run when it is done; a script with one is followed by
        // that many more frames.
        bool limited = options.frames || options.seconds;
        if (!limited && options.script.empty() && !windowed)
            frames = std::lround(kDefaultHeadlessSeconds * 60.0), limited = true;
        if (limited) {
            for (long i = 0; i < frames && windowOpen && !Application::quitRequested; ++i) stepFrame();
        } else if (options.script.empty()) {
            while (windowOpen && !Application::quitRequested) stepFrame();
        }
    } catch (const StopRequested& stop) {
        // StopRequested is no std::exception, so it needs this catch of its own. The status stays
        // 0, as a stop is a normal end.
        log->info("{} received: ending the run", signalName(stop.signal));
        if (hooks.stopped) hooks.stopped();
    } catch (const DriverFailure& e) {
        std::cerr << "cricket: script failed: " << e.what() << "\n";
        status = 1;
    } catch (const std::exception& e) {
        std::cerr << "cricket: " << e.what() << "\n";
        status = 1;
    }

    // Called after a failure or a stop as well. The first status that is not 0 is kept, so a
    // failed script's 1 is not hidden by what finish returns.
    if (hooks.finish) {
        const int finished = hooks.finish(framesRun);
        status = status ? status : finished;
    }
    if (options.dumpState) std::cout << hooks.stateLine() << std::endl;
    if (options.dumpUi) std::cout << dumpUi() << std::endl;
    if (!options.screenshot.empty()) {
        try {
            Renderer::current().screenshot(options.screenshot);
        } catch (const std::exception& e) {
            std::cerr << "cricket: no screenshot: " << e.what() << "\n";
            status = status ? status : 1;
        }
    }
    if (options.bench) std::cout << "bench " << stats.report() << std::endl;
    // The objects go first, while the sound, the store and the window they may use are still open.
    World::get().clear();
    Audio::shutdown();
    PlayerPrefs::close();
    window.close();
    return status;
}

} // namespace app
