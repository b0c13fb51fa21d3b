/*
 * Checks the feedback loop of DeliveryChooser: choose names a zone, record reports the runs and
 * the wicket it brought, and later choices depend on those records. Untried zones come first, then
 * the lowest cost wins.
 */
#include "game/autoplay/BotRandom.h"
#include "game/autoplay/DeliveryChooser.h"

#include <gtest/gtest.h>

#include <set>

using P = BallThrowPower;

TEST(AutoPlayBowling, TriesEveryDeliveryButTheWideThenBowlsTheCheapest) {
    DeliveryChooser chooser;
    BotRandom rng(1);
    std::set<P> tried;
    // One round fewer than there are zones, since WIDE must stay out.
    for (size_t i = 0; i + 1 < DeliveryChooser::zones().size(); ++i) {
        const P zone = chooser.choose(1.0f, rng);
        EXPECT_FALSE(tried.count(zone)) << "tried twice before the others: " << static_cast<int>(zone);
        EXPECT_NE(zone, P::WIDE);
        tried.insert(zone);
        chooser.record(zone, 4, false);
    }
    EXPECT_NE(chooser.choose(1.0f, rng), P::WIDE) << "untried, but a wide is never meant";
    // Everything went for four; then the flipper takes a wicket.
    chooser.record(P::FLIPPER, 0, true);
    // The flipper was already tried in the loop, so this choice rests on two records.
    EXPECT_EQ(chooser.choose(1.0f, rng), P::FLIPPER);
    EXPECT_DOUBLE_EQ(chooser.cost(P::FLIPPER), -1.0);
    // Every zone has a control on the slider's track.
    for (P zone : DeliveryChooser::zones()) EXPECT_STRNE(DeliveryChooser::zoneName(zone), "");
}
