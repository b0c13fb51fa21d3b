#pragma once
#include "app/AppOptions.h"
#include "game/GameOptions.h"

#include <iosfwd>
#include <string>
#include <variant>

namespace app {

// The program's command line, read and checked.
struct CommandLine {
    AppOptions app;
    GameOptions game;
    // --record, --replay and --report: files of the recording, the replay and the ball-by-ball report
    std::string recordFile, replayFile, reportFile;

    // Reads argv. Returns the options to run with, or the exit status to end with: 0 after
    // --help (printed on `out`), 2 for anything the program cannot use, with a line on `err`
    // naming the option.
    static std::variant<CommandLine, int> parse(int argc, const char* const* argv, std::ostream& out,
                                                std::ostream& err);
};

} // namespace app
