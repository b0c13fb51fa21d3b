#pragma once
#include "engine/core/Behaviour.h"

#include <optional>
#include <string>

// Starts a match from the command line (--match MODE) the way a player would from the main
// menu: once the menu is up it presses the mode's button and makes the choices of the mode's
// screens (overs, difficulty), through the same operations the controls call.
class MatchLauncher : public engine::Behaviour {
public:
    struct Request {
        std::string mode; // quick, beat, tournament, bowling, netpractice, activity:N, level:N, challenge:N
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
    int framesWaited_ = 0;
};
