/*
 * Connects the game to the engine: it prepares a run from the command-line options, registers the
 * scene builders, adds the script commands and writes the state line. setUp leaves what the run
 * asked for in the file-level variables below, and the builders read those variables later, when
 * their scenes load. So setUp has to finish before the first scene is loaded. The script commands
 * work from outside the scenes: they read the live singletons, step frames until a condition
 * holds, and throw DriverFailure when it does not. The state line reads the same singletons and
 * copes with their absence.
 */
#include "game/scenes/CricketGame.h"
#include "game/career/levels/CareerLaunch.h"
#include "game/effects/ArrowMovemenet.h"
#include "game/scenes/MatchTuning.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/Driver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/activity/ActivityStateLine.h"
#include "game/ads/AdSetup.h"
#include "game/ads/AdStateLine.h"
#include "game/art/GameTextures.h"
#include "game/audio/GameSounds.h"
#include "game/autoplay/ActivityBot.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/modes/MatchLauncher.h"
#include "game/remote/RemoteSetup.h"
#include "game/scenes/ActivityScene.h"
#include "game/scenes/AnthemScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MatchScene.h"
#include "game/scenes/MatchStateLine.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/StartupScene.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

namespace {
// Filled by the first authoredData() call and not replaced afterwards, so references handed out by
// that function stay good for the rest of the process.
std::shared_ptr<const GameData> gData;
// A match asked for on the command line, started once from the first menu.
std::optional<MatchLauncher::Request> gLaunch;
// The bot asked for with --autoplay, installed with the first menu; the warm-up's own bot
// (its seed) when the run starts a warm-up task.
std::optional<AutoPlayOptions> gBot;
std::optional<uint64_t> gActivityBot;
// The run's remote configuration and analytics managers, built with the first scene.
bool gRemoteManagers = false;

const GameData& authoredData() {
    // Read once per process: a load of the menu scene must not touch the disk again.
    if (!gData) gData = std::make_shared<GameData>(GameData::load(engine::Application::assetPath / "data"));
    // If the load throws, gData is still empty, so the next call tries the disk again.
    return *gData;
}

// Walks the enum from 0 to kMenuStateCount - 1, so the states must stay numbered without gaps. The
// match is exact, capitals included.
std::optional<MenuManger::MenuState> stateNamed(const std::string& name) {
    for (int i = 0; i < MenuManger::kMenuStateCount; ++i) {
        auto s = static_cast<MenuManger::MenuState>(i);
        if (name == MenuManger::name(s)) return s;
    }
    return std::nullopt;
}

// Used by the argument checks of until and expect_state, so that a misspelt state is refused there
// instead of being waited for until the time runs out.
void checkState(const std::string& name) {
    if (!stateNamed(name)) throw std::invalid_argument("'" + name + "' is not a menu state");
}

// Gives "none" while no menu manager exists, so a waiting command keeps stepping instead of
// failing on a null pointer.
std::string currentState() { return MenuManger::instancee ? MenuManger::name(MenuManger::instancee->state) : "none"; }

// A delivery has left the bowler's hand and not yet been struck or ended.
bool ballInFlight() {
    // With no match or no ball in the scene nothing counts as in flight, which lets the ball
    // command start waiting before the match has loaded.
    const GameManager* gm = GameManager::instance;
    return gm && gm->BallScript && gm->BallScript->state == Ball::BallState::throww;
}

// False when there is no GameManager at all: a match that has not begun must not look like one
// that is over.
bool matchEnded() { return GameManager::instance && !GameManager::instance->isGameRunning; }

engine::LocalAdNetwork& localAds() {
    auto* ads = dynamic_cast<engine::LocalAdNetwork*>(&engine::Services::ads());
    if (!ads) throw engine::DriverFailure("the ads are not the local network's; a script cannot close them");
    return *ads;
}

// A player's hand on the showing ad: wait for its close button, or for a video's reward.
void adCommand(engine::Driver& d, const engine::Driver::Command& c) {
    // Looked up before the branch, so fill also needs the local network to be the ad service in
    // use.
    engine::LocalAdNetwork& ads = localAds();
    if (c.args[0] == "fill") {
        // A fill rule is only stored: no ad has to be showing, and no frame is stepped.
        engine::ServiceConfig::set(c.args[1], c.args[2]);
        return;
    }
    if (!ads.showing()) throw engine::DriverFailure("no ad is showing");
    const bool watch = c.args[0] == "watch";
    // Only these two formats carry a reward; for any other format, watch is refused now rather
    // than after the whole wait.
    const bool video =
        *ads.showing() == engine::AdFormat::Rewarded || *ads.showing() == engine::AdFormat::RewardedInterstitial;
    if (watch && !video) throw engine::DriverFailure("the ad showing is not a rewarded video");
    // Twice the length of a video, counted in frames at 60 a second: a length of 5 s would give
    // 600 frames.
    const long limit = std::lround(60.0 * 2.0 * engine::LocalAdNetwork::kVideoSeconds);
    // The condition is tested before each step, so an ad that is ready already costs no frame.
    for (long i = 0; i < limit && (watch ? !ads.rewardGranted() : !ads.closeOffered()); ++i) d.stepFrame();
    // The loop also ends on the limit, so the outcome is tested again. A watch needs both the
    // reward and the close button by now.
    if (!ads.closeOffered() || (watch && !ads.rewardGranted())) throw engine::DriverFailure("the ad offers no way out");
    ads.close();
    // One more frame lets the game respond to the closing before the next command looks at it.
    d.stepFrame();
}

void addAdCommands(engine::Driver& d) {
    d.addCommand(
        "ad",
        [](const engine::Driver::Command& c) {
            // The count is checked first because args[0] is read straight after.
            engine::Driver::expectArgs(c, 1, 3);
            const std::string& v = c.args[0];
            if (v == "fill") {
                // rfind with position 0 is a starts-with test: adFillX passes and myadFill does
                // not. What follows the prefix, and the rule itself, are not examined here.
                if (c.args.size() != 3 || c.args[1].rfind("adFill", 0) != 0)
                    throw std::invalid_argument("ad fill takes a setting adFill<Format> and a rule");
            } else if ((v != "close" && v != "watch") || c.args.size() != 1) {
                throw std::invalid_argument("ad takes close, watch or fill KEY RULE");
            }
        },
        [&d](const engine::Driver::Command& c) { adCommand(d, c); });
}

} // namespace

// Each command is registered with two functions: the first checks its arguments, the second
// carries it out. Those that step frames hold the driver by reference, so it must outlive them.
void CricketGame::addDriverCommands(engine::Driver& d) {
    addAdCommands(d);
    using C = engine::Driver::Command;
    d.addCommand(
        "ball",
        [](const C& c) {
            engine::Driver::expectArgs(c, 0, 1);
            if (c.args.size() == 1) engine::Driver::parseSeconds(c.args[0], "seconds");
        },
        [&d](const C& c) {
            // The next release: a ball already in flight has to end first.
            double limit = c.args.size() == 1 ? engine::Driver::parseSeconds(c.args[0], "seconds") : 180.0;
            // The default of 180 s makes 10800 frames.
            const long frames = std::lround(limit * 60.0);
            // Remembers that a ball was already in the air at the start. Seen as flying, flying,
            // landed, flying, the command returns at the fourth look and not at the first.
            bool waitingForEnd = ballInFlight();
            for (long i = 0; i < frames; ++i) {
                // The end of the match is a normal return, so a script may ask for more balls than
                // the match has left.
                if (matchEnded()) return;
                const bool flying = ballInFlight();
                if (waitingForEnd && !flying) waitingForEnd = false;
                if (!waitingForEnd && flying) return;
                d.stepFrame();
            }
            throw engine::DriverFailure("no delivery released in " + std::to_string(limit) + " s");
        });
    d.addCommand(
        "until",
        [](const C& c) {
            engine::Driver::expectArgs(c, 1, 2);
            checkState(c.args[0]);
            if (c.args.size() == 2) engine::Driver::parseSeconds(c.args[1], "seconds");
        },
        [&d](const C& c) {
            double limit = c.args.size() == 2 ? engine::Driver::parseSeconds(c.args[1], "seconds") : 60.0;
            long frames = std::lround(limit * 60.0);
            // One more look than there are steps: 60 s gives 3600 steps and 3601 looks, so a state
            // reached by the very last step still counts.
            for (long i = 0; i <= frames; ++i) {
                if (currentState() == c.args[0]) return;
                if (i < frames) d.stepFrame();
            }
            throw engine::DriverFailure("state is " + currentState() + " after " + std::to_string(limit) + " s");
        });
    d.addCommand(
        "expect_match", [](const C& c) { engine::Driver::expectArgs(c, 2, 2); },
        [](const C& c) {
            const nlohmann::json match = MatchStateLine::match();
            if (match.is_null()) throw engine::DriverFailure("no match is being played");
            if (!match.contains(c.args[0])) throw engine::DriverFailure("the match has no '" + c.args[0] + "'");
            const nlohmann::json& v = match[c.args[0]];
            // Strings are compared without JSON quotes, other values as their JSON text, so a
            // script writes 4 or true as it stands.
            const std::string actual = v.is_string() ? v.get<std::string>() : v.dump();
            if (actual != c.args[1]) throw engine::DriverFailure(c.args[0] + " is " + actual);
        });
    d.addCommand(
        "expect_state",
        [](const C& c) {
            engine::Driver::expectArgs(c, 1, 1);
            checkState(c.args[0]);
        },
        [](const C& c) {
            if (currentState() != c.args[0]) throw engine::DriverFailure("state is " + currentState());
        });
}

void CricketGame::registerScenes() {
    // Comes first because the order of registration is the build order; a scene put ahead of these
    // two would move the start-up scene from index 0.
    registerMenuScenes();
    engine::SceneManager::registerScene(SceneNames::Match, &MatchScene::build);
    engine::SceneManager::registerScene(AnthemScene::sceneName, &AnthemScene::build);
    // Wrapped in a lambda because this builder takes the game data, which is fetched when the
    // scene loads.
    engine::SceneManager::registerScene(IntroScene::sceneName, [] { IntroScene::build(authoredData()); });
    engine::SceneManager::registerScene(ActivityScene::sceneName, &ActivityScene::build);
}

void CricketGame::registerMenuScenes() {
    // Done here and not in registerScenes, so that a caller wanting only the menu scenes has the
    // texture generators too.
    GameTextures::registerGenerators();
    engine::SceneManager::registerScene(SceneNames::Startup, [] {
        StartupScene::build();
        // The flag is set only by setUp, after the services are installed; scenes registered
        // without it get no managers.
        if (gRemoteManagers) RemoteSetup::buildManagers();
    });
    engine::SceneManager::registerScene(SceneNames::MainMenu, [] {
        MainMenuScene::build(authoredData());
        AdSetup::ensure();
        if (gLaunch) {
            engine::GameObject::Create("MatchLauncher")->AddComponent<MatchLauncher>()->request = *gLaunch;
            // Cleared once handed over, or every return to the menu would start the same match
            // again.
            gLaunch.reset();
        }
        // Unlike the launch request the bot options are kept, so install is called on every load
        // of the menu.
        if (gBot) AutoPlayer::install(*gBot);
        if (gActivityBot) ActivityBot::install(*gActivityBot);
    });
}

void CricketGame::stopped() {
    if (AutoPlayer::instance) AutoPlayer::instance->stopped();
}

std::string CricketGame::stateLine() {
    nlohmann::json j;
    j["scene"] = engine::SceneManager::GetActiveScene().name;
    if (MenuManger* mm = MenuManger::instancee) {
        j["state"] = MenuManger::name(mm->state);
        j["prev"] = MenuManger::name(mm->prev);
        j["temp"] = MenuManger::name(mm->temp);
        j["mode"] = MenuManger::name(mm->mode);
        j["higherMode"] = MenuManger::name(mm->higherMode);
        j["REWARDSTATE"] = MenuManger::name(mm->REWARDSTATE);
    } else {
        // The keys stay present with null values, so a reader finds the same fields in scenes
        // without a menu manager.
        for (const char* k : {"state", "prev", "temp", "mode", "higherMode", "REWARDSTATE"}) j[k] = nullptr;
    }
    j["ads"] = AdStateLine::ads();
    j["match"] = MatchStateLine::match();
    j["scorecard"] = MatchStateLine::scorecard();
    // The activity, remote and bowlingArrow keys are left out when they have nothing to say, while
    // ads, match and scorecard are written regardless.
    if (nlohmann::json activity = ActivityStateLine::activity(); !activity.is_null()) j["activity"] = activity;
    // Starts as an object so that an empty store reads as {} and not null.
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : engine::PlayerPrefs::entries()) {
        // Whatever is not an int32_t is read as a string; a further stored type needs its own
        // branch, since std::get throws on the wrong one.
        if (std::holds_alternative<int32_t>(value))
            prefs[key] = std::get<int32_t>(value);
        else
            prefs[key] = std::get<std::string>(value);
    }
    j["prefs"] = prefs;
    if (nlohmann::json remote = RemoteSetup::stateLine(); !remote.is_null()) j["remote"] = remote;
    if (nlohmann::json arrow = ArrowMovemenet::stateLine(); !arrow.is_null()) j["bowlingArrow"] = arrow;
    return j.dump();
}

void CricketGame::setUp(const GameOptions& options) {
    // A broken data or tuning file stops the start here, naming the file and the field.
    authoredData();
    loadMatchTuning();
    RemoteSetup::installServices(options.remoteConfig, engine::Application::persistentDataPath);
    gRemoteManagers = true;
    // Cleared first, as are the bots below, so that nothing from an earlier call is carried over.
    gLaunch.reset();
    if (!options.match.empty()) {
        // Throws on an unknown mode, so the request below is only made for a match that can be
        // named.
        MatchLauncher::checkMode(options.match);
        // A locked level is refused before anything is written.
        if (const auto career = CareerLaunch::parse(options.match)) career->refuseUnplayable(authoredData());
        gLaunch = MatchLauncher::Request{options.match, options.overs, options.difficulty};
    }
    gBot.reset();
    gActivityBot.reset();
    // A warm-up task has its own bot, so at most one of gActivityBot and gBot is set.
    if (options.autoplay && MatchLauncher::activityOf(options.match)) {
        // Without a seed a warm-up run uses 1 each time, whereas the match bot below takes its
        // seed from the clock.
        gActivityBot = options.seed ? *options.seed : 1;
    } else if (options.autoplay) {
        AutoPlayOptions bot;
        if (options.skill) bot.skill = *options.skill;
        bot.matches = options.matches;
        bot.watchAds = options.watchAds;
        // When a match was named, the MatchLauncher made by the menu scene starts it, and the bot
        // must not start another.
        bot.startsFirstMatch = options.match.empty();
        if (options.overs) bot.overs = *options.overs;
        bot.difficulty = options.difficulty;
        bot.seed = options.seed ? *options.seed
                                : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        gBot = bot;
    }
    registerScenes();
    GameSounds::library(); // synthesised once, before the first scene asks for a clip
}
