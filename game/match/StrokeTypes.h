#pragma once

// The stroke vocabulary shared by the swipe reader, the outcome table, the ball and the batsman.
// Ball and Player take these in as their nested names (Ball::BallHitCase, Player::AnimState),
// so the values live here, where every side can include them without the others.

// Outcome class of the stroke played at a delivery (Ball::casee): it picks the struck ball's
// trajectory. BETTER and GOOD are valid values that no stroke produces.
enum class BallHitCase { RESET = 0, BEST = 1, BETTER = 2, GOOD = 3, AVG = 4, BAD = 5, WORSE = 6 };

// The stroke, which is also the batsman's animation state (Player::state). The value is not the
// blend his animator plays: Player maps each stroke to its blend (gotHit, for one, sits at 6
// between front and reverse, and drive shares square's).
enum class PlayerAnimState {
    idle = 0,
    pull = 1,
    straight = 2,
    sweep = 3,
    cover = 4,
    cut = 5,
    front = 6,
    reverse = 7,
    hock = 8,
    helicoptor = 9,
    defence = 10,
    flick = 11,
    uper = 12,
    square = 13,
    drive = 14,
    leave = 15,
    gotHit = 16,
};
