// The command line of the game.
#include "app/AppRoot.h"
#include "engine/core/Application.h"
#include "engine/prefs/RecordBook.h"
#include "game/record/MatchRecords.h"
#include "game/record/MatchReport.h"
#include "game/replay/BuildId.h"
#include "game/replay/RecordingFile.h"
#include "game/replay/ReplaySession.h"
#include "game/scenes/CricketGame.h"
#include "game/scenes/StartupScene.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {
// A replay plays in a folder of its own unless told where: the player's progress stays as it is.
std::string temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the replay");
    return pattern;
}
} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A one-finger cricket game"};
    app::AppOptions o;
    GameOptions game;
    std::string recordFile, replayFile, reportFile;
    std::string replayFolder; // made for the replay, removed after it
    cli.add_flag("--headless", o.headless, "Run without a window even where there is a display");
    cli.add_option("--data-dir", o.dataDir, "Folder for the saved progress (default: the user's preference folder)");
    auto* seed = cli.add_option("--seed", o.seed, "Seed for every random draw, for reproducible runs");
    auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then exit");
    auto* seconds = cli.add_option("--seconds", o.seconds, "Run this many seconds of frames (60 a second), then exit")
                        ->excludes(frames);
    auto* script = cli.add_option("--script", o.script, "Run a driver script, then exit")->check(CLI::ExistingFile);
    auto* autoplay = cli.add_flag("--autoplay", game.autoplay, "Let a bot play the match");
    cli.add_flag("--watch-ads", game.watchAds, "The bot watches the videos it is offered (default: it declines them)");
    cli.add_option("--matches", game.matches, "Quick matches the bot plays back to back (default 1)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--skill", game.skill, "The bot's skill, 0 to 1 (default 0.7)")->check(CLI::Range(0.0f, 1.0f));
    auto* match = cli.add_option("--match", game.match,
                                 "Start a match directly: quick, beat, tournament, bowling, netpractice, level:N, "
                                 "challenge:N, worldcup, league");
    auto* overs = cli.add_option("--overs", game.overs,
                                 "Overs of the match started with --match, and of the quick matches the bot starts")
                      ->check(CLI::Range(1, 50));
    auto* difficulty =
        cli.add_option("--difficulty", game.difficulty,
                       "Difficulty 0 to 3 of the match started with --match, and of the bot's quick matches")
            ->check(CLI::Range(0, 3));
    cli.add_flag("--dump-state", o.dumpState, "Print the state line at exit");
    cli.add_flag("--dump-ui", o.dumpUi, "Print every active control at exit");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at exit");
    cli.add_flag("--bench", o.bench, "Print frame timings and peak memory at exit");
    cli.add_option("--remote-config", game.remoteConfig, "Remote configuration document to use");
    auto* record = cli.add_option("--record", recordFile, "Write the run's seed and input to FILE at exit");
    cli.add_option("--replay", replayFile, "Play a recorded run again, exactly")
        ->excludes(record, seed, frames, seconds, script, autoplay, match, overs, difficulty);
    cli.add_option("--report", reportFile, "Write the ball-by-ball record of every stored match to FILE.json at exit");
    cli.add_flag("-v,--verbose", o.verbose, "Debug logging");
    CLI11_PARSE(cli, argc, argv);

    if (!replayFile.empty()) {
        // A recording of another build, or a damaged one, stops the run before anything is touched.
        Recording recording;
        try {
            recording = RecordingFile::load(replayFile, buildId());
        } catch (const RecordingFile::Error& e) {
            std::cerr << "cricket: cannot replay " << e.what() << "\n";
            return 2;
        }
        o.seed = recording.seed;
        o.frames = static_cast<long>(recording.frames);
        game.match = recording.match;
        game.overs = recording.overs;
        game.difficulty = recording.difficulty;
        try {
            if (o.dataDir.empty()) o.dataDir = replayFolder = temporaryFolder();
        } catch (const std::exception& e) {
            std::cerr << "cricket: " << e.what() << "\n";
            return 2;
        }
        ReplaySession::startReplay(std::move(recording));
        o.fixedStep = true;
    }
    if (!recordFile.empty()) {
        // The seed is fixed here so that the recording can carry it.
        if (!o.seed) o.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        Recording header;
        header.buildId = buildId();
        header.seed = *o.seed;
        header.match = game.match;
        header.overs = game.overs;
        header.difficulty = game.difficulty;
        ReplaySession::startRecording(recordFile, std::move(header));
        o.fixedStep = true;
    }

    // The bot ends the run itself a second after its last result; a headless run would otherwise
    // stop after the menu. The cap only ends a run whose bot has got stuck and not noticed.
    if (game.autoplay && !o.frames && !o.seconds && o.script.empty()) o.seconds = 3600.0 * game.matches;
    game.seed = o.seed;
    StartupScene::skipTitle = o.fixedStep;
    app::GameHooks hooks;
    hooks.setUp = [&game] {
        // The ball-by-ball record sits beside the progress: a replay's folder has its own.
        engine::RecordBook::open(engine::Application::persistentDataPath / "records.db");
        ReplaySession::storeOpened();
        CricketGame::setUp(game);
    };
    hooks.stateLine = &CricketGame::stateLine;
    hooks.addDriverCommands = &CricketGame::addDriverCommands;
    if (ReplaySession::recording() || ReplaySession::replaying()) {
        hooks.beforeInput = &ReplaySession::beforeInput;
        hooks.afterInput = &ReplaySession::afterInput;
    }
    hooks.finish = [&reportFile](uint64_t run) {
        const bool taped = ReplaySession::recording() || ReplaySession::replaying();
        int status = taped ? ReplaySession::finish(run, CricketGame::stateLine()) : 0;
        if (reportFile.empty()) return status;
        try {
            MatchReport::write(reportFile, MatchRecords::all());
        } catch (const std::exception& e) {
            std::cerr << "cricket: " << e.what() << "\n";
            status = status ? status : 1;
        }
        return status;
    };
    const int status = app::AppRoot::run(o, hooks);
    engine::RecordBook::close();
    std::error_code ignored;
    if (!replayFolder.empty()) std::filesystem::remove_all(replayFolder, ignored);
    return status;
}
