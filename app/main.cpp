// The command line of the game.
#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "game/scenes/CricketGame.h"

#include <iostream>

int main(int argc, char** argv) {
    auto parsed = app::CommandLine::parse(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const app::CommandLine& line = std::get<app::CommandLine>(parsed);
    app::GameHooks hooks;
    hooks.setUp = [&line] { CricketGame::setUp(line.game); };
    hooks.stateLine = &CricketGame::stateLine;
    hooks.addDriverCommands = &CricketGame::addDriverCommands;
    hooks.stopped = &CricketGame::stopped;
    return app::AppRoot::run(line.app, hooks);
}
