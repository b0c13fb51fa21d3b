/*
 * Loads a match with realistic scoring off and then on, and checks the boundary riders in the
 * scene against the list of deep fielders in the realistic numbers. Off, none may exist; on, each
 * listed place has its rider.
 */
#include "../support/MatchSceneFixture.h"
#include "game/match/FieldingManager.h"
#include "game/rules/RealisticPlay.h"
#include "game/rules/RealisticScoring.h"

#include <cmath>
#include <string>

using GM = MenuManger::GAMEMODE;

namespace {
class BoundaryRidersTest : public MatchSceneTest {};

engine::GameObject* rider(size_t i) { return engine::GameObject::Find("BoundaryRider" + std::to_string(i)); }
} // namespace

// Under realistic scoring every rider the shot judge counts on stands on his spot, outside the
// fielding controller; the game's own rules field without them.
TEST_F(BoundaryRidersTest, TheJudgesRidersStandOnTheirSpotsOnlyUnderRealisticScoring) {
    const auto& places = RealisticNumbers::current().deepFielders;
    ASSERT_FALSE(places.empty());
    for (const bool realistic : {false, true}) {
        // Stored before the match is loaded, so that the new scene is built under this setting.
        engine::PlayerPrefs::SetInt(RealisticScoring::key, realistic ? 1 : 0);
        GameManager& gm = loadMatch(GM::OFF);
        const engine::Vector3 stumps = gm.stamp->transform().position();
        for (size_t i = 0; i < places.size(); ++i) {
            engine::GameObject* r = rider(i);
            if (!realistic) {
                EXPECT_EQ(r, nullptr) << i;
                continue;
            }
            ASSERT_NE(r, nullptr) << i;
            const FieldPoint spot = RealisticPlay::deepFielderSpot({stumps.x, stumps.z}, places[i]);
            EXPECT_NEAR(r->transform().position().x, spot.x, 0.01f) << i;
            EXPECT_NEAR(r->transform().position().z, spot.z, 0.01f) << i;
            // The distance is taken from the origin, not from the stumps, and must leave more than
            // 1 unit between the rider and the rope.
            EXPECT_LT(std::hypot(spot.x, spot.z), RealisticNumbers::current().ropeRadius - 1.0f)
                << "rider " << i << " stands beyond the rope";
            for (engine::GameObject* f : FieldingManager::instance->allFielders) EXPECT_NE(f, r) << i;
        }
        // Names count from 0, so this is one past the last place: the scene may not hold a rider
        // the list does not know.
        EXPECT_EQ(rider(places.size()), nullptr);
    }
}
