#pragma once
#include "engine/core/Vector3.h"
#include "game/match/DeliveryTable.h"
#include "game/rules/RealisticNumbers.h"
#include "game/rules/ShotFate.h"

class Ball;
class GameManager;

// Where the match meets realistic scoring. Each call is made only while the setting is on, and
// only these calls draw from the match's random stream for it, so a match with the setting off
// plays exactly as it always has.
namespace RealisticPlay {

// Where a boundary rider of the realistic field stands, for the batsman's stumps at `striker`.
FieldPoint deepFielderSpot(FieldPoint striker, const RealisticNumbers::Place& place);

// The bat has met the ball with `offBat`: judges the shot against the field, keeps the fate in the
// delivery flow and gives the velocity the ball flies with for the eye (the carry it was judged on).
engine::Vector3 struck(GameManager& match, const Ball& ball, const engine::Vector3& offBat);

// An unstruck ball passing the stumps breaks them only on a line that hits them: `position` and
// `velocity` of the ball, `stumps` the base of the middle stump.
bool wouldHitStumps(const engine::Vector3& position, const engine::Vector3& velocity, const engine::Vector3& stumps,
                    const RealisticNumbers& numbers);

// The computer bowler's delivery: `drawn` among the first `range` draws of the delivery table,
// with wides at the realistic rate (the table alone never bowls one).
int bowlerDraw(int drawn, int range, const RealisticNumbers& numbers);

// The computer bowler lets `delivery` go: the umpire calls a no-ball at its rate (never on a
// wide) and the banner says so at once. The player's own bowling and the lessons bowl none.
void released(GameManager& match, BallThrowPower delivery);

} // namespace RealisticPlay
