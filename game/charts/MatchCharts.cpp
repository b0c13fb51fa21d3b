/*
 * Turns a match record into three charts, each laid out in a square running from 0 to 1 both ways.
 * On enable, the component takes a local copy of the record held by BallBook, overlays the innings
 * length and target from GameManager, and passes it to draw, which calls one helper per chart.
 * Each helper clears its shape first, so a reopened panel starts afresh, then scales the figures
 * ChartData returns.
 */
#include "game/charts/MatchCharts.h"

#include "engine/ui/Shape.h"
#include "game/charts/ChartData.h"
#include "game/match/GameManager.h"
#include "game/record/BallBook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vector2;

namespace {

constexpr float kRope = 65.0f; // metres from the middle of the ground
// 0.47 / 65 is about 0.00723 per metre, so a point 65 m from the middle lands at 0.97.
constexpr float kFieldScale = 0.47f / kRope; // the rope a little inside the square

// Runs without a case of their own, such as 0 or 5, take the grey default.
Color runColour(int runs) {
    switch (runs) {
    case 1: return Color::rgb8(255, 255, 255);
    case 2: return Color::rgb8(255, 214, 64);
    case 3: return Color::rgb8(255, 140, 26);
    case 4: return Color::rgb8(64, 160, 255);
    case 6: return Color::rgb8(240, 64, 200);
    default: return Color::rgb8(180, 180, 180);
    }
}

// Moves the origin from the middle of the ground to the centre of the square: {0, -10} metres
// becomes about {0.5, 0.428}.
Vector2 onField(Vector2 metres) { return {0.5f + metres.x * kFieldScale, 0.5f + metres.y * kFieldScale}; }

void fan(engine::Shape& s, Vector2 centre, float radius, const Color& c) {
    constexpr int kSegments = 48;
    const float step = 2.0f * std::numbers::pi_v<float> / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        s.triangle(centre, {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                   {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, c);
    }
}

void drawWagon(engine::Shape& s, const MatchRecord& match) {
    s.clear();
    // The larger disc goes down before the smaller ones, leaving a rim 0.01 wide around the green
    // as the rope.
    fan(s, {0.5f, 0.5f}, 0.5f, Color::rgb8(242, 242, 236)); // the rope
    fan(s, {0.5f, 0.5f}, 0.49f, Color::rgb8(46, 125, 50));
    fan(s, {0.5f, 0.5f}, 30.0f * kFieldScale, Color::rgb8(67, 150, 70)); // the inner ring
    s.rectangle(onField({-1.5f, -11.0f}), onField({1.5f, 11.0f}), Color::rgb8(214, 190, 140)); // the pitch
    const Vector2 striker = onField({0.0f, -10.0f});
    for (const ChartData::Stroke& stroke : ChartData::wagonWheel(match, kRope))
        s.line(striker, onField(stroke.to), stroke.runs >= 4 ? 4.0f : 3.0f, runColour(stroke.runs));
}

void drawWorm(engine::Shape& s, const MatchRecord& match) {
    s.clear();
    const ChartData::Worm w = ChartData::worm(match);
    // The floor of 10 keeps the divisor above zero. With a target of 150 and a total of 120, top
    // is 150, so the target line sits at 0.9 and the worm ends at 0.72. back() needs the leading 0
    // entry when no ball has been bowled.
    const int top = std::max({w.target, w.runsAfter.back(), 10});
    const float yScale = 0.9f / static_cast<float>(top), xScale = 1.0f / static_cast<float>(std::max(1, w.balls));
    auto at = [&](size_t ball, int runs) {
        return Vector2{static_cast<float>(ball) * xScale, static_cast<float>(runs) * yScale};
    };
    s.rectangle({0, 0}, {1, 1}, Color::rgb8(14, 40, 30));
    s.line({0, 0}, {1, 0}, 3.0f, Color::rgb8(200, 200, 200));
    s.line({0, 0}, {0, 1}, 3.0f, Color::rgb8(200, 200, 200));
    // The strict comparison leaves out a tick at the right edge: 120 balls give ticks after overs
    // 1 to 19.
    for (int over = 1; over * 6 < w.balls; ++over) {
        const float x = static_cast<float>(over * 6) * xScale;
        s.line({x, 0}, {x, 0.03f}, 2.0f, Color::rgb8(200, 200, 200));
    }
    if (w.target > 0)
        s.line({0, static_cast<float>(w.target) * yScale}, {1, static_cast<float>(w.target) * yScale}, 3.0f,
               Color::rgb8(230, 70, 60));
    for (size_t i = 1; i < w.runsAfter.size(); ++i)
        s.line(at(i - 1, w.runsAfter[i - 1]), at(i, w.runsAfter[i]), 4.0f, Color::rgb8(255, 214, 64));
    // Entry 0 of runsAfter is the total before the first ball, so a 1-based ball number indexes it
    // directly.
    for (const int ball : w.wicketBalls)
        s.disc(at(static_cast<size_t>(ball), w.runsAfter[static_cast<size_t>(ball)]), 7.0f, Color::rgb8(230, 70, 60));
}

void drawManhattan(engine::Shape& s, const MatchRecord& match) {
    s.clear();
    const std::vector<ChartData::Over> overs = ChartData::manhattan(match);
    s.rectangle({0, 0}, {1, 1}, Color::rgb8(14, 40, 30));
    s.line({0, 0}, {1, 0}, 3.0f, Color::rgb8(200, 200, 200));
    if (overs.empty()) return;
    int most = 6;
    for (const ChartData::Over& o : overs) most = std::max(most, o.runs);
    const float slot = 1.0f / static_cast<float>(overs.size());
    // The highest over reaches 0.8, leaving room above its bar for wicket discs.
    const float yScale = 0.8f / static_cast<float>(most);
    for (size_t i = 0; i < overs.size(); ++i) {
        const float x0 = slot * (static_cast<float>(i) + 0.15f), x1 = slot * (static_cast<float>(i) + 0.85f);
        const float top = static_cast<float>(overs[i].runs) * yScale;
        if (overs[i].runs > 0) s.rectangle({x0, 0}, {x1, top}, Color::rgb8(64, 160, 255));
        // Discs stack upward from the bar's top, so a wicket in a scoreless over still shows, at
        // 0.06.
        for (int k = 0; k < overs[i].wickets; ++k)
            s.disc({(x0 + x1) * 0.5f, top + 0.06f + 0.08f * static_cast<float>(k)}, 7.0f, Color::rgb8(230, 70, 60));
    }
}

} // namespace

void MatchCharts::OnEnable() {
    if (!BallBook::instance) return;
    // The record takes the innings' length and target when the match is written up, which can be
    // after its result panel opens: the match controller has them all along.
    MatchRecord match = BallBook::instance->match();
    if (const GameManager* gm = GameManager::instance) {
        match.overs = gm->maxOver;
        match.target = gm->target;
    }
    draw(match);
}

void MatchCharts::draw(const MatchRecord& match) {
    if (wagon) drawWagon(*wagon, match);
    if (worm) drawWorm(*worm, match);
    if (manhattan) drawManhattan(*manhattan, match);
}
