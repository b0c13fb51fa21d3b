// The command line of the game.
#include "app/AppRoot.h"
#include "game/scenes/CricketGame.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli{"A one-finger cricket game"};
    app::AppOptions o;
    GameOptions game;
    cli.add_flag("--headless", o.headless, "Run without a window even where there is a display");
    cli.add_option("--data-dir", o.dataDir, "Folder for the saved progress (default: the user's preference folder)");
    cli.add_option("--seed", o.seed, "Seed for every random draw, for reproducible runs");
    auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then exit");
    cli.add_option("--seconds", o.seconds, "Run this many seconds of frames (60 a second), then exit")
        ->excludes(frames);
    cli.add_option("--script", o.script, "Run a driver script, then exit")->check(CLI::ExistingFile);
    cli.add_flag("--autoplay", game.autoplay, "Let a bot play the match");
    cli.add_flag("--watch-ads", game.watchAds, "The bot watches the videos it is offered (default: it declines them)");
    cli.add_option("--matches", game.matches, "Quick matches the bot plays back to back (default 1)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--skill", game.skill, "The bot's skill, 0 to 1 (default 0.7)")->check(CLI::Range(0.0f, 1.0f));
    cli.add_option("--match", game.match,
                   "Start a match directly: quick, beat, tournament, bowling, netpractice, level:N, challenge:N, "
                   "worldcup, league, activity:N (warm-up task N, 1 to 5)");
    cli.add_option("--overs", game.overs,
                   "Overs of the match started with --match, and of the quick matches the bot starts")
        ->check(CLI::Range(1, 50));
    cli.add_option("--difficulty", game.difficulty,
                   "Difficulty 0 to 3 of the match started with --match, and of the bot's quick matches")
        ->check(CLI::Range(0, 3));
    cli.add_flag("--dump-state", o.dumpState, "Print the state line at exit");
    cli.add_flag("--dump-ui", o.dumpUi, "Print every active control at exit");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at exit");
    cli.add_flag("--bench", o.bench, "Print frame timings and peak memory at exit");
    cli.add_option("--remote-config", game.remoteConfig, "Remote configuration document to use");
    cli.add_flag("-v,--verbose", o.verbose, "Debug logging");
    CLI11_PARSE(cli, argc, argv);
    // The bot ends the run itself a second after its last result; a headless run would otherwise
    // stop after the menu. The cap only ends a run whose bot has got stuck and not noticed.
    if (game.autoplay && !o.frames && !o.seconds && o.script.empty()) o.seconds = 3600.0 * game.matches;
    game.seed = o.seed;
    app::GameHooks hooks;
    hooks.setUp = [&game] { CricketGame::setUp(game); };
    hooks.stateLine = &CricketGame::stateLine;
    hooks.addDriverCommands = &CricketGame::addDriverCommands;
    return app::AppRoot::run(o, hooks);
}
