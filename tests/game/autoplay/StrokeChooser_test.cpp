#include "game/autoplay/BotRandom.h"
#include "game/autoplay/MarkerReader.h"
#include "game/autoplay/StrokeChooser.h"
#include "game/match/SwipeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using P = BallThrowPower;
using S = PlayerAnimState;

namespace {

// What a batsman who knows the outcome table swipes at each marker: the strokes that connect
// fully. The good length and the flipper pitch a few centimetres apart and read as one sight,
// so only the strokes good against both are kept. A full toss and a wide are not rated.
struct Row {
    P delivery;
    std::set<P> readAs;
    std::set<S> best;
};
const std::vector<Row> kMarkers = {
    {P::ZERO, {P::ZERO}, {S::pull, S::sweep, S::cut, S::hock, S::flick}},
    {P::ONE, {P::ONE}, {S::pull, S::sweep, S::cut, S::hock, S::flick}},
    {P::TWO, {P::TWO}, {S::pull, S::sweep, S::cover, S::cut, S::hock}},
    {P::THREE, {P::THREE}, {S::sweep, S::cover, S::cut}},
    {P::YORKER, {P::YORKER}, {S::straight, S::reverse, S::flick}},
    {P::GOODLENGTH, {P::GOODLENGTH, P::FLIPPER}, {S::flick, S::drive}},
    {P::FLIPPER, {P::FLIPPER, P::GOODLENGTH}, {S::flick, S::drive}},
    {P::BOUNCER, {P::BOUNCER}, {S::uper}},
    {P::LEGSPIN, {P::LEGSPIN}, {S::pull, S::cover, S::cut, S::hock}},
    {P::OFFSPIN, {P::OFFSPIN}, {S::pull, S::cut, S::hock, S::flick, S::drive}},
    {P::FULLTOSS, {P::FULLTOSS}, {}},
    {P::WIDE, {P::WIDE}, {}},
};

MarkerReader::Sight sightOf(P delivery, float dx = 0.0f, float dz = 0.0f) {
    const DeliveryTable::Marker m = DeliveryTable::markerFor(delivery);
    return {m.x + dx, m.z + dz, m.picture};
}

} // namespace

TEST(AutoPlayStrokes, EachMarkerReadsAsItsDeliveryAndGetsItsBestStrokes) {
    BotRandom rng(3);
    for (const Row& row : kMarkers) {
        SCOPED_TRACE(static_cast<int>(row.delivery));
        // Where the marker stands, and a hand's breadth off it: the same reading.
        for (const auto& sight : {sightOf(row.delivery), sightOf(row.delivery, 0.1f, -0.1f)}) {
            const std::vector<P> seen = MarkerReader::candidates(sight);
            EXPECT_EQ(std::set<P>(seen.begin(), seen.end()), row.readAs);
            const std::vector<S> best = StrokeChooser::bestAgainst(seen);
            EXPECT_EQ(std::set<S>(best.begin(), best.end()), row.best);
            // A perfect batsman always plays one of them.
            for (int i = 0; i < 20 && !row.best.empty(); ++i)
                EXPECT_TRUE(row.best.count(StrokeChooser::choose(seen, 1.0f, rng)));
        }
    }
}

TEST(AutoPlayStrokes, AMarkerOffEverySpotOrWithTheWrongPictureNamesNoDelivery) {
    EXPECT_TRUE(MarkerReader::candidates(sightOf(P::TWO, 0.0f, 1.0f)).empty());
    MarkerReader::Sight wrongPicture = sightOf(P::OFFSPIN);
    wrongPicture.picture = 1;
    EXPECT_TRUE(MarkerReader::candidates(wrongPicture).empty());
}

TEST(AutoPlayStrokes, WithoutSkillAnyStrokeComesUp) {
    BotRandom rng(5);
    const std::vector<P> bouncer{P::BOUNCER};
    std::set<S> played;
    for (int i = 0; i < 400; ++i) played.insert(StrokeChooser::choose(bouncer, 0.0f, rng));
    const auto all = StrokeChooser::swipeable();
    EXPECT_EQ(played, std::set<S>(all.begin(), all.end()));
}

TEST(AutoPlayStrokes, EverySwipeIsReadAsTheStrokeItIsMeantFor) {
    const engine::Vector3 from{960, 560, 0};
    for (S stroke : StrokeChooser::swipeable()) {
        const engine::Vector2 d = StrokeChooser::swipeFor(stroke);
        EXPECT_EQ(SwipeManager::strokeFor(from, from + engine::Vector3{d.x, d.y, 0}), stroke)
            << static_cast<int>(stroke);
    }
}
