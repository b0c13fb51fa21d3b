#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <ostream>
#include <string>

namespace app {

namespace {
// Past this a frame count no longer fits; no run is meant to be this long anyway.
constexpr double kLongestRunSeconds = 1e7;

// Checks on a value's text before it is converted; each names what the value must be.
CLI::Validator notEmpty() {
    return {[](const std::string& s) { return s.empty() ? std::string("must not be empty") : std::string(); },
            "NOT EMPTY"};
}

// Unsigned values would wrap a minus sign round to a huge number instead of refusing it.
CLI::Validator notNegative() {
    return {[](const std::string& s) {
                return s.find('-') != std::string::npos ? std::string("must not be negative") : std::string();
            },
            "NOT NEGATIVE"};
}

// nan passes every range test (each comparison with it is false), so finiteness is checked first.
CLI::Validator finiteIn(double least, bool leastAllowed, double most) {
    return {[least, leastAllowed, most](const std::string& s) {
                double v = 0;
                if (!CLI::detail::lexical_cast(s, v) || !std::isfinite(v))
                    return std::string("must be a finite number");
                if (leastAllowed ? v < least : v <= least)
                    return "must be " + std::string(leastAllowed ? "at least " : "more than ") +
                           CLI::detail::to_string(least);
                if (v > most) return "must be at most " + CLI::detail::to_string(most);
                return std::string();
            },
            "FINITE"};
}

CLI::Validator wholeAtLeast(long least) {
    return {[least](const std::string& s) {
                long v = 0;
                if (!CLI::detail::lexical_cast(s, v)) return std::string("must be a whole number");
                return v < least ? "must be at least " + std::to_string(least) : std::string();
            },
            "WHOLE"};
}
} // namespace

std::variant<CommandLine, int> CommandLine::parse(int argc, const char* const* argv, std::ostream& out,
                                                  std::ostream& err) {
    CommandLine line;
    AppOptions& o = line.app;
    GameOptions& game = line.game;
    CLI::App cli{"A one-finger cricket game", "cricket"};
    cli.add_flag("--headless", o.headless, "Run without a window even where there is a display");
    cli.add_option("--data-dir", o.dataDir, "Folder for the saved progress (default: the user's preference folder)")
        ->check(notEmpty());
    auto* seed =
        cli.add_option("--seed", o.seed, "Seed for every random draw, for reproducible runs")->check(notNegative());
    auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(wholeAtLeast(1));
    auto* seconds = cli.add_option("--seconds", o.seconds, "Run this many seconds of frames (60 a second), then exit")
                        ->check(finiteIn(0.0, false, kLongestRunSeconds))
                        ->excludes(frames);
    auto* script = cli.add_option("--script", o.script, "Run a driver script, then exit")->check(CLI::ExistingFile);
    auto* autoplay = cli.add_flag("--autoplay", game.autoplay, "Let a bot play the match");
    cli.add_flag("--watch-ads", game.watchAds, "The bot watches the videos it is offered (default: it declines them)");
    cli.add_option("--matches", game.matches, "Quick matches the bot plays back to back (default 1)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--skill", game.skill, "The bot's skill, 0 to 1 (default 0.7)")->check(finiteIn(0.0, true, 1.0));
    auto* match =
        cli.add_option("--match", game.match,
                       "Start a match directly: quick, beat, tournament, bowling, netpractice, level:N, challenge:N, "
                       "worldcup, league, activity:N (warm-up task N, 1 to 5)");
    auto* overs = cli.add_option("--overs", game.overs,
                                 "Overs of the match started with --match, and of the quick matches the bot starts")
                      ->check(CLI::Range(1, 50));
    auto* difficulty =
        cli.add_option("--difficulty", game.difficulty,
                       "Difficulty 0 to 3 of the match started with --match, and of the bot's quick matches")
            ->check(CLI::Range(0, 3));
    cli.add_flag("--dump-state", o.dumpState, "Print the state line at exit");
    cli.add_flag("--dump-ui", o.dumpUi, "Print every active control at exit");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame at exit")->check(notEmpty());
    cli.add_flag("--bench", o.bench, "Print frame timings and peak memory at exit");
    cli.add_option("--remote-config", game.remoteConfig, "Remote configuration document to use");
    auto* record = cli.add_option("--record", line.recordFile, "Write the run's seed and input to FILE at exit")
                       ->check(notEmpty());
    // A replay brings its own seed, match and length.
    cli.add_option("--replay", line.replayFile, "Play a recorded run again, exactly")
        ->check(CLI::ExistingFile)
        ->excludes(record, seed, frames, seconds, script, autoplay, match, overs, difficulty);
    cli.add_option("--report", line.reportFile,
                   "Write the ball-by-ball record of every stored match to FILE.json at exit")
        ->check(notEmpty());
    cli.add_flag("-v,--verbose", o.verbose, "Debug logging");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        // A usage mistake, whichever check found it: one status for scripts to test.
        err << "cricket: " << e.what() << "\nRun with --help for the options.\n";
        return 2;
    }
    // The bot ends the run itself a second after its last result; a headless run would otherwise
    // stop after the menu. The cap only ends a run whose bot has got stuck and not noticed.
    if (game.autoplay && !o.frames && !o.seconds && o.script.empty()) o.seconds = 3600.0 * game.matches;
    game.seed = o.seed;
    return line;
}

} // namespace app
