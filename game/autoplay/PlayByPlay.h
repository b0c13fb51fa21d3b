#pragma once
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <optional>
#include <string>

// The commentary the bot prints: one line per ball ("0.3 GOODLENGTH pull FOUR 12/1": over and
// ball, delivery, stroke, what came of it, the score after it) and the match's result line. A ball
// is told when the next one is bowled or the match ends, once its runs are on the board.
class PlayByPlay {
public:
    // The innings as the scoreboard shows it.
    struct Board {
        int score = 0, wickets = 0;
        int overs = 0, balls = 0; // completed overs, balls of the current over
    };
    // What the ball that has just been told came to.
    struct Ball {
        std::string line;
        BallThrowPower delivery = BallThrowPower::ZERO;
        int runs = 0;
        bool wicket = false;
    };

    // A delivery is on its way; `board` as it stood at the release.
    void bowled(const Board& board, BallThrowPower delivery);
    // The stroke (or, when the bot bowls, the batsman's stroke) played at it.
    void played(const std::string& stroke);
    // Ends the ball under way with the board as it is now; nothing when none is under way.
    std::optional<Ball> settle(const Board& board);
    // Forgets a ball under way (a new match, or one that never ended).
    void clear() { open_ = false; }
    // The ball under way as "1.2 WIDE leave"; empty when none is.
    std::string underWay() const;

    // "RESULT WIN 22/0 in 1.3 overs (target 19)".
    static std::string result(const std::string& outcome, const Board& board, int target);

    static const char* deliveryName(BallThrowPower delivery);
    static const char* strokeName(PlayerAnimState stroke);

private:
    static std::string label(const Board& at);
    bool open_ = false;
    Board before_;
    BallThrowPower delivery_ = BallThrowPower::ZERO;
    std::string stroke_;
};
