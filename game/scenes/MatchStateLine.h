#pragma once
#include <nlohmann/json.hpp>

// The match's part of the state line: the controller's counters with the ball's phase, delivery and
// outcome class by name, and the batting scorecard. Null outside the match scene.
class MatchStateLine {
public:
    static nlohmann::json match();
    static nlohmann::json scorecard();
};
