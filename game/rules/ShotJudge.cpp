#include "game/rules/ShotJudge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace ShotJudge {
namespace {

constexpr float kGravity = 9.81f;

FieldPoint along(FieldPoint from, FieldPoint unit, float metres) {
    return {from.x + unit.x * metres, from.z + unit.z * metres};
}

float distance(FieldPoint a, FieldPoint b) { return std::hypot(a.x - b.x, a.z - b.z); }

// How far the line from `from` runs before it meets the rope (from inside the field).
float toRope(FieldPoint from, FieldPoint unit, float radius) {
    const float b = from.x * unit.x + from.z * unit.z;
    const float c = from.x * from.x + from.z * from.z - radius * radius;
    return -b + std::sqrt(std::max(0.0f, b * b - c));
}

// The seconds a fielder needs to get within reach of `p`, after he reads the shot.
float arrival(FieldPoint fielder, FieldPoint p, float reach, const RealisticNumbers& n) {
    return n.reactionSeconds + std::max(0.0f, distance(fielder, p) - reach) / n.fielderSpeed;
}

struct Catch {
    FieldPoint at;
    float difficulty = 0.0f; // 0 straight at him, 1 at full stretch
};

// The best chance any fielder has at a ball that comes down at `p` after `seconds` in the air.
std::optional<Catch> chance(const Shot& shot, FieldPoint p, float seconds, const RealisticNumbers& n) {
    std::optional<Catch> best;
    const float time = seconds - n.reactionSeconds;
    if (time <= 0.0f) return best;
    for (const FieldPoint f : shot.fielders) {
        const float run = std::max(0.0f, distance(f, p) - n.catchReach);
        const float reachable = n.fielderSpeed * time;
        if (run > reachable) continue;
        const float difficulty = reachable > 0.0f ? run / reachable : 0.0f;
        if (!best || difficulty < best->difficulty) best = Catch{p, difficulty};
    }
    return best;
}

struct Fielded {
    FieldPoint at;
    float seconds = 0.0f;
};

// A ball running along the ground from `start` (`atSeconds` after the stroke) at `speed`: the first
// point a fielder cuts it off, the point it stops, or nothing when it reaches the rope.
std::optional<Fielded> cutOff(const Shot& shot, FieldPoint start, FieldPoint unit, float speed, float atSeconds,
                              float ropeLeft, const RealisticNumbers& n) {
    const float a = n.groundDeceleration;
    const float stop = speed * speed / (2.0f * a);
    const float end = std::min(stop, ropeLeft);
    for (float s = 0.0f;; s = std::min(end, s + 1.0f)) {
        const FieldPoint p = along(start, unit, s);
        const float t = atSeconds + (speed - std::sqrt(std::max(0.0f, speed * speed - 2.0f * a * s))) / a;
        for (const FieldPoint f : shot.fielders)
            if (arrival(f, p, n.fielderReach, n) <= t) return Fielded{p, t};
        if (s >= end) break;
    }
    if (stop >= ropeLeft) return std::nullopt;
    // It stopped in a gap: the nearest fielder walks to it.
    const FieldPoint p = along(start, unit, stop);
    float soonest = atSeconds + speed / a + 60.0f;
    for (const FieldPoint f : shot.fielders) soonest = std::min(soonest, arrival(f, p, 0.0f, n));
    return Fielded{p, std::max(soonest, atSeconds + speed / a)};
}

int quality(const Shot& shot) { return std::clamp(shot.quality, 0, 2); }

} // namespace

int runsBefore(float returnSeconds, const RealisticNumbers& n) {
    if (returnSeconds < n.firstRunSeconds) return 0;
    return std::min(3, 1 + static_cast<int>((returnSeconds - n.firstRunSeconds) / n.nextRunSeconds));
}

ShotFate judge(const Shot& shot, const RealisticNumbers& n, const Draw& draw) {
    ShotFate fate;
    const RealisticNumbers::Speed speed = n.exitSpeed[static_cast<size_t>(quality(shot))];
    fate.speed = speed.mean + speed.spread * (2.0f * draw() - 1.0f);
    const float length = std::hypot(shot.line.x, shot.line.z);
    const FieldPoint unit = length > 0.0f ? FieldPoint{shot.line.x / length, shot.line.z / length} : FieldPoint{0, 1};
    const float rope = toRope(shot.striker, unit, n.ropeRadius);

    const bool lofted = shot.loftDegrees >= n.minLoftDegrees;
    fate.loftDegrees = lofted ? std::min(shot.loftDegrees, n.maxLoftDegrees) : 0.0f;
    const float angle = fate.loftDegrees * std::numbers::pi_v<float> / 180.0f;
    const float flat = fate.speed * std::cos(angle);

    auto fielded = [&](Fielded f, float extraSeconds) {
        if (draw() < n.misfield) extraSeconds += 1.0f;
        const float back = std::min(distance(f.at, shot.striker), distance(f.at, shot.otherEnd)) / n.throwSpeed;
        fate.kind = ShotFate::Kind::Runs;
        fate.end = f.at;
        fate.runs = runsBefore(f.seconds + extraSeconds + n.pickUpSeconds + back, n);
        if (fate.runs >= 1 && fate.runs <= 2 && draw() < n.overthrow) ++fate.runs;
        return fate;
    };

    float groundFrom = 0.0f, groundSpeed = flat, groundAt = 0.0f;
    if (lofted) {
        const float flight = 2.0f * fate.speed * std::sin(angle) / kGravity;
        const float carry = n.carryFactor * flat * flight;
        const bool overRope = carry >= rope;
        const float downAt = overRope ? flight * rope / carry : flight;
        const FieldPoint down = along(shot.striker, unit, overRope ? rope : carry);
        if (const std::optional<Catch> c = chance(shot, down, downAt, n)) {
            fate.dropped = draw() < n.dropEasy + (n.dropHard - n.dropEasy) * c->difficulty;
            if (!fate.dropped) {
                fate.kind = ShotFate::Kind::Caught;
                fate.end = down;
                return fate;
            }
            // Put down inside the rope: he gathers it where it fell.
            if (!overRope) return fielded({down, downAt}, 1.0f);
        }
        if (overRope) {
            fate.kind = ShotFate::Kind::Six;
            fate.end = down;
            return fate;
        }
        groundFrom = carry;
        groundSpeed = carry / flight * n.rollFactor;
        groundAt = flight;
    }
    const FieldPoint start = along(shot.striker, unit, groundFrom);
    if (const std::optional<Fielded> f = cutOff(shot, start, unit, groundSpeed, groundAt, rope - groundFrom, n))
        return fielded(*f, 0.0f);
    fate.kind = ShotFate::Kind::Four;
    fate.end = along(shot.striker, unit, rope);
    return fate;
}

} // namespace ShotJudge
