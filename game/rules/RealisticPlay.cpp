/*
 * Translates between the match's objects and the plain figures that the realistic rules work on.
 * For a struck ball it gathers stumps, line, loft and fielders into a shot, has ShotJudge decide
 * the fate, records that in the match's flow and returns a matching velocity. For the computer
 * bowler it settles wides when the delivery is chosen and no-balls when it is released. The
 * chances come from the shared random stream, so adding, dropping or reordering a draw changes
 * what later draws give.
 */
#include "game/rules/RealisticPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/match/Ball.h"
#include "game/match/DeliveryTable.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/presentation/EffectControll.h"
#include "game/presentation/TitorialManager.h"
#include "game/rules/NoBallRule.h"
#include "game/rules/ShotJudge.h"

#include <cmath>
#include <numbers>

using engine::Vector3;

namespace RealisticPlay {
namespace {

// The result indexes exitSpeed, so it must stay within 0 to 2. Cases not named here count as a
// fair hit.
int qualityOf(BallHitCase c) {
    switch (c) {
    case BallHitCase::BEST: return 0;
    case BallHitCase::BAD:
    case BallHitCase::WORSE: return 2;
    default: return 1;
    }
}

FieldPoint flat(const Vector3& v) { return {v.x, v.z}; }

} // namespace

FieldPoint deepFielderSpot(FieldPoint striker, const RealisticNumbers::Place& place) {
    // Bearing 0 points along +z, hence sine for x and cosine for z. A rider at 45 degrees and 62 m
    // stands about 43.8 m from the striker on both axes.
    const float b = place.bearing * std::numbers::pi_v<float> / 180.0f;
    return {striker.x + std::sin(b) * place.distance, striker.z + std::cos(b) * place.distance};
}

Vector3 struck(GameManager& match, const Ball& ball, const Vector3& offBat) {
    const RealisticNumbers& n = RealisticNumbers::current();
    ShotJudge::Shot shot;
    const Vector3 stumps = match.stamp ? match.stamp->transform().position() : Vector3(0, 0, -10);
    shot.striker = flat(stumps);
    shot.otherEnd = {stumps.x, -stumps.z}; // the pitch is laid out round the middle of the ground
    shot.line = flat(offBat);
    const float across = std::hypot(offBat.x, offBat.z);
    const float meant = std::atan2(offBat.y, across) * 180.0f / std::numbers::pi_v<float>;
    // The random factor runs from 0.1 to 1.9 with the default spread. A stroke meant at 40 degrees
    // becomes 26, then anything from 2.6 to 49.4; below minLoftDegrees the judge plays it along
    // the ground.
    shot.loftDegrees = meant * n.loftScale * (1.0f + n.loftSpread * (2.0f * engine::Random::value() - 1.0f));
    shot.quality = qualityOf(ball.casee);
    if (FieldingManager* field = FieldingManager::instance)
        for (engine::GameObject* f : field->allFielders)
            if (f) shot.fielders.push_back(flat(f->transform().position()));
    for (const RealisticNumbers::Place& p : n.deepFielders) shot.fielders.push_back(deepFielderSpot(shot.striker, p));

    ShotFate fate = ShotJudge::judge(shot, n, [] { return engine::Random::value(); });
    // Has to come before decided(), so that the flow stores a fate with the catch already taken
    // out.
    if (match.flow.spared()) fate = NoBallRule::spare(fate);
    match.flow.decided(fate);

    // The flight the eye sees carries as far as the judged one: no drag in the ball's physics, so
    // the speed is scaled to give the same range.
    const float angle = fate.loftDegrees * std::numbers::pi_v<float> / 180.0f;
    // Range grows with the square of the speed, so a carry factor of 0.62 needs the speed times
    // its root, about 0.79. A ball along the ground has no carry to match and keeps its speed.
    const float speed = fate.loftDegrees > 0.0f ? fate.speed * std::sqrt(n.carryFactor) : fate.speed;
    const float len = std::hypot(shot.line.x, shot.line.z);
    const Vector3 unit = len > 0.0f ? Vector3(shot.line.x / len, 0, shot.line.z / len) : Vector3(0, 0, 1);
    return unit * (speed * std::cos(angle)) + Vector3(0, speed * std::sin(angle), 0);
}

bool wouldHitStumps(const Vector3& position, const Vector3& velocity, const Vector3& stumps,
                    const RealisticNumbers& n) {
    // Where the ball's line crosses the plane of the stumps.
    if (std::abs(velocity.z) < 1e-3f) return false;
    const float t = (stumps.z - position.z) / velocity.z;
    // The stumps are behind the ball: it has passed them or is moving away.
    if (t < 0.0f) return false;
    const float x = position.x + velocity.x * t;
    // Free fall from the current height: 0.1 s away costs about 5 cm. A height under the base of
    // the stumps counts as a miss.
    const float y = position.y + velocity.y * t - 0.5f * 9.81f * t * t;
    return std::abs(x - stumps.x) <= n.stumpsHalfWidth && y >= stumps.y && y <= stumps.y + n.stumpsHeight;
}

int bowlerDraw(int drawn, int range, const RealisticNumbers& n) {
    auto isWide = [](int d) {
        const std::optional<DeliveryTable::Delivery> delivery = DeliveryTable::forDraw(d);
        return delivery && delivery->type == BallThrowPower::WIDE;
    };
    // The table's range leaves its wide out; the realistic bowler strays at his own rate.
    int wide = -1, other = 0;
    // Searches the whole table, past range, until forDraw has no entry; if it holds several wides,
    // the last one is used.
    for (int d = 0; DeliveryTable::forDraw(d); ++d)
        if (isWide(d)) wide = d;
    for (int d = 0; d < range; ++d)
        if (!isWide(d)) ++other;
    // Without a wide in the table the test stops early and takes no random number.
    if (wide >= 0 && engine::Random::value() < n.wideChance) return wide;
    if (!isWide(drawn) || other == 0) return drawn;
    // A wide the table drew becomes one of the other deliveries in range.
    int pick = engine::Random::Range(0, other);
    // Counts down over the non-wides only. With range 5, a wide at 2 and pick 2, it passes 0 and
    // 1, skips the wide and returns 3.
    for (int d = 0; d < range; ++d)
        if (!isWide(d) && pick-- == 0) return d;
    return drawn;
}

void released(GameManager& match, BallThrowPower delivery) {
    using Tutorial = TitorialManager::TitiralState;
    const int lesson = GameManager::tutorialState();
    if (GameManager::bowlingMode() || delivery == BallThrowPower::WIDE ||
        (lesson != static_cast<int>(Tutorial::OFF) && lesson != static_cast<int>(Tutorial::DONE)))
        return;
    // The exemptions above come first, so an exempt ball uses up no random number.
    if (engine::Random::value() >= RealisticNumbers::current().noBallChance) return;
    match.flow.calledNoBall();
    if (match.effectControll) match.effectControll->changeEffectState(EffectControll::EffectState::NOBALL);
}

} // namespace RealisticPlay
