// The command line: the input is the argument list, one argument a line. Any arguments must give
// either options to run with or an exit status (0 after --help, 2 with a reason); nothing throws,
// and accepted options hold values the program can use.
#include "app/CommandLine.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    std::vector<std::string> args{"cricket"};
    std::istringstream in(fuzz::text(data, size));
    for (std::string arg; std::getline(in, arg);) args.push_back(arg);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    std::ostringstream out, err;
    auto parsed = app::CommandLine::parse(static_cast<int>(argv.size()), argv.data(), out, err);
    if (const int* status = std::get_if<int>(&parsed)) {
        if (*status != 0 && (*status != 2 || err.str().empty())) std::abort();
        return 0;
    }
    const app::CommandLine& line = std::get<app::CommandLine>(parsed);
    const bool sane = (!line.app.frames || *line.app.frames > 0) &&
                      (!line.app.seconds || (std::isfinite(*line.app.seconds) && *line.app.seconds > 0)) &&
                      (!line.game.skill || (*line.game.skill >= 0 && *line.game.skill <= 1)) &&
                      line.game.matches >= 1 && (!line.game.overs || (*line.game.overs >= 1 && *line.game.overs <= 50));
    if (!sane) std::abort();
    return 0;
}
