/*
 * Turns a match's ball records into the data of three charts: shot lines, running total and runs
 * per over. Each function reads the record and builds its result afresh, with no state kept
 * between calls.
 */
#include "game/charts/ChartData.h"

#include <algorithm>
#include <cmath>

namespace ChartData {
namespace {

constexpr engine::Vector2 kStriker{0.0f, -10.0f}; // the batsman's stumps

// Where the line from the striker through `p` meets the rope.
engine::Vector2 toRope(engine::Vector2 direction, float radius) {
    const float length = direction.magnitude();
    // No direction to follow, so the line goes to the top of the rope; this also avoids dividing
    // by zero.
    if (length <= 0.0f) return {0.0f, radius};
    const engine::Vector2 u{direction.x / length, direction.y / length};
    const float b = kStriker.x * u.x + kStriker.y * u.y;
    const float c = kStriker.x * kStriker.x + kStriker.y * kStriker.y - radius * radius;
    // Takes the larger root, the crossing ahead of the striker. With radius 70 and a direction
    // straight up, b is -10 and c is -4800, so t is 10 + 70 = 80 and the end is (0, 70).
    const float t = -b + std::sqrt(std::max(0.0f, b * b - c));
    return {kStriker.x + u.x * t, kStriker.y + u.y * t};
}

} // namespace

std::vector<Stroke> wagonWheel(const MatchRecord& match, float ropeRadius) {
    std::vector<Stroke> out;
    for (const BallRecord& b : match.balls) {
        if (!b.hit || b.wide || b.runs <= 0) continue;
        const bool boundary = b.runs == 4 || b.runs == 6;
        engine::Vector2 to;
        // Fours and sixes skip this case, so they are drawn to the rope even when a landing inside
        // it is known.
        if (b.landing && !boundary) {
            to = {b.landing->x, b.landing->z};
            // A landing beyond the rope is drawn at it.
            if (to.magnitude() > ropeRadius) to = toRope(to - kStriker, ropeRadius);
        } else if (b.shot) {
            to = toRope({b.shot->x, b.shot->z}, ropeRadius);
        } else if (b.landing) {
            to = toRope(engine::Vector2{b.landing->x, b.landing->z} - kStriker, ropeRadius);
        } else {
            continue; // nothing says where it went
        }
        out.push_back({to, b.runs});
    }
    return out;
}

Worm worm(const MatchRecord& match) {
    Worm w;
    w.target = match.target;
    w.runsAfter.push_back(0);
    for (const BallRecord& b : match.balls) {
        w.runsAfter.push_back(w.runsAfter.back() + b.runs);
        // The leading 0 makes the index equal the ball number: a wicket on the first ball is
        // stored as 1.
        if (b.wicket) w.wicketBalls.push_back(static_cast<int>(w.runsAfter.size()) - 1);
    }
    // Extra deliveries stretch the length: 2 overs with 13 recorded balls give 13, not 12.
    w.balls = std::max(match.overs * 6, static_cast<int>(match.balls.size()));
    return w;
}

std::vector<Over> manhattan(const MatchRecord& match) {
    std::vector<Over> overs(static_cast<size_t>(std::max(0, match.overs)));
    for (const BallRecord& b : match.balls) {
        if (b.over < 0) continue;
        // A ball numbered past the planned overs grows the table instead of being dropped.
        if (static_cast<size_t>(b.over) >= overs.size()) overs.resize(static_cast<size_t>(b.over) + 1);
        overs[static_cast<size_t>(b.over)].runs += b.runs;
        overs[static_cast<size_t>(b.over)].wickets += b.wicket;
    }
    return overs;
}

} // namespace ChartData
