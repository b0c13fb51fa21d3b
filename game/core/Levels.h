#pragma once

// One scripted match situation of a level table. Team numbers index the current team list;
// team codes name the ten World Cup nations. A team without a code (a number outside 1..10)
// carries a code outside 0..9, which the enum stores as it is.
struct Levels {
    enum class WORLDCUPTEAM {
        Afganistan = 0,
        Australia,
        Bangladesh,
        England,
        India,
        NewZealand,
        Pakistan,
        SouthAfrica,
        SriLanka,
        Windies = 9
    };
    enum class LEVELTYPE { BAT = 0, BALL = 1 };

    LEVELTYPE type = LEVELTYPE::BAT; // BAT: the player's side bats as the first team; BALL: it bowls as the second
    WORLDCUPTEAM team1 = WORLDCUPTEAM::Afganistan;
    WORLDCUPTEAM team2 = WORLDCUPTEAM::Afganistan;
    int Team1number = 0;
    int Team2number = 0;
    int old_score = 0; // runs on the board at the start
    int oldovers = 0; // overs already bowled, counted in maxOver
    int targetScore = 0;
    int maxOver = 0; // innings length in overs
    int wicketno = 0; // wickets already down
};
