#pragma once
#include "engine/core/Behaviour.h"

#include <optional>
#include <string>

class MainMenuListiner;

// Starts a match from the command line (--match MODE) the way a player would from the main
// menu: once the menu is up it presses the mode's button and makes the choices of the mode's
// screens (overs, difficulty), through the same operations the controls call.
class MatchLauncher : public engine::Behaviour {
public:
    struct Request {
        std::string
            mode; // quick, beat, tournament, bowling, netpractice, worldcup, league, activity:N, level:N, challenge:N
        std::optional<int> overs;
        std::optional<int> difficulty;
    };

    // Throws std::invalid_argument for a mode that cannot be started from here.
    static void checkMode(const std::string& mode);
    // The warm-up task (1 to 5) of "activity:N"; nothing for another mode. Throws for a bad N.
    static std::optional<int> activityOf(const std::string& mode);

    Request request;

    void Update() override;

private:
    void launch();
    void launchWorldCup(MainMenuListiner& menu);
    // The league's franchise screen makes its choice when it has started, a frame after it shows.
    void launchLeague(MainMenuListiner& menu);
    void startLeagueMatch();
    int framesWaited_ = 0;
    bool leagueShown_ = false;
};
