/*
 * Works out what each ball came to by comparing the board kept at the release with the board
 * handed in at the end. bowled opens a ball, played may replace its stroke while it is open, and
 * settle closes it and returns the finished line. settle has to come before the next bowled, which
 * overwrites whatever ball is still open. The label, delivery and stroke are shared with underWay,
 * so the running text and the final line agree.
 */
#include "game/autoplay/PlayByPlay.h"

#include <array>

void PlayByPlay::bowled(const Board& board, BallThrowPower delivery) {
    open_ = true;
    before_ = board;
    delivery_ = delivery;
    // A dash stands in the line when no stroke is reported before the ball is settled.
    stroke_ = "-";
}

void PlayByPlay::played(const std::string& stroke) {
    if (open_) stroke_ = stroke;
}

std::string PlayByPlay::underWay() const {
    if (!open_) return "";
    return label(before_) + " " + deliveryName(delivery_) + " " + stroke_;
}

// Two balls already counted in over 0 make this one "0.3".
std::string PlayByPlay::label(const Board& at) {
    // The ball of the over it was bowled in, counted from 1.
    return std::to_string(at.overs) + "." + std::to_string(at.balls + 1);
}

std::optional<PlayByPlay::Ball> PlayByPlay::settle(const Board& board) {
    // Closing the ball below makes a second settle return nothing, so a ball is told once.
    if (!open_) return std::nullopt;
    Ball b;
    b.delivery = delivery_;
    // The release board is the baseline: 8 then and 12 now gives 4 runs and "FOUR".
    b.runs = board.score - before_.score;
    b.wicket = board.wickets > before_.wickets;
    std::string outcome;
    // The order matters: a wicket hides any runs, and a wide reads WIDE whatever it scored, though
    // b.runs still carries the difference.
    if (b.wicket)
        outcome = "OUT";
    else if (delivery_ == BallThrowPower::WIDE)
        outcome = "WIDE";
    else if (b.runs == 0)
        outcome = "DOT";
    else if (b.runs == 4)
        outcome = "FOUR";
    else if (b.runs == 6)
        outcome = "SIX";
    else
        outcome = std::to_string(b.runs);
    // underWay is empty once open_ is false, so the line is built before the ball is closed.
    b.line = underWay() + " " + outcome + " " + std::to_string(board.score) + "/" + std::to_string(board.wickets);
    open_ = false;
    return b;
}

std::string PlayByPlay::result(const std::string& outcome, const Board& board, int target) {
    return "RESULT " + outcome + " " + std::to_string(board.score) + "/" + std::to_string(board.wickets) + " in " +
           std::to_string(board.overs) + "." + std::to_string(board.balls) + " overs (target " +
           std::to_string(target) + ")";
}

const char* PlayByPlay::deliveryName(BallThrowPower delivery) {
    static constexpr std::array names{"ZERO",    "ONE",     "TWO",     "THREE",   "YORKER",   "GOODLENGTH",
                                      "BOUNCER", "LEGSPIN", "OFFSPIN", "FLIPPER", "FULLTOSS", "WIDE"};
    // Unsigned, a negative value becomes huge, so one comparison covers both ends. The names must
    // stay in the enum's order.
    const auto i = static_cast<size_t>(delivery);
    return i < names.size() ? names[i] : "?";
}

const char* PlayByPlay::strokeName(PlayerAnimState stroke) {
    static constexpr std::array names{"idle",  "pull",    "straight", "sweep",      "cover",   "cut",
                                      "front", "reverse", "hock",     "helicoptor", "defence", "flick",
                                      "uper",  "square",  "drive",    "leave",      "gotHit"};
    const auto i = static_cast<size_t>(stroke);
    return i < names.size() ? names[i] : "?";
}
