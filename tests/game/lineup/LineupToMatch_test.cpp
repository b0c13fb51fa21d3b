// From the kit screen through the line-up into the real match scene: the edited names are the
// scorecard's, and the player's batsman wears the kit picked.
#include "LineupScreenFixture.h"
#include "engine/animation/Animator.h"
#include "engine/image/Texture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/GameManager.h"

#include <set>

using GM = MenuManger::GAMEMODE;
using MS = MenuManger::MenuState;

namespace {
// Adds a physics reset before and after the line-up fixture, because the test installs physics and
// runs the real match, and that world outlives a single test.
class LineupToMatchTest : public LineupScreenTest {
protected:
    void SetUp() override {
        LineupScreenTest::SetUp();
        engine::PhysicsWorld::reset();
    }
    void TearDown() override {
        // The fixture is torn down first, so the physics world is still in place while that
        // happens.
        LineupScreenTest::TearDown();
        engine::PhysicsWorld::reset();
    }
    // The textures a figure is drawn with.
    static std::set<std::string> textures(const char* figure) {
        std::set<std::string> out;
        for (engine::MeshRenderer* r : engine::MeshRenderer::all()) {
            // Climbs from the mesh towards the root until the named figure is found. A mesh
            // outside the figure ends at null and is skipped, and the set merges meshes that share
            // a texture.
            const engine::Transform* t = &r->transform();
            while (t && t->gameObject().name != figure) t = t->parent();
            if (t && r->sharedMaterial && r->sharedMaterial->mainTexture)
                out.insert(r->sharedMaterial->mainTexture->name());
        }
        return out;
    }
};
} // namespace

TEST_F(LineupToMatchTest, TheEditedLineupBatsInTheChosenKit) {
    mm = &freshMenu({{"mySelectedTeam", 5},
                     {"enemySelectedTeam", 2},
                     {"SelectedTeam", 5},
                     {"KitINDthird", 1},
                     {"Tutorial", 1},
                     {"TutorialManager", 1}});
    // Emptied before the match scenes are registered, so no scene name can still lead to an
    // earlier registration.
    engine::SceneManager::clearRegistry();
    CricketGame::registerScenes(); // the real match this time
    engine::PhysicsWorld::install();
    engine::Animator::install();
    // Both modes are set before Start is pressed because they decide where it leads, and BEAT goes
    // directly to the match.
    mm->higherMode = GM::BEAT;
    mm->mode = GM::BEAT;
    mm->changeState(MS::KITSELECTION);
    // This pick is what the ind_third textures on the batsman are checked against at the end.
    ASSERT_TRUE(click("kitSelectionPanel/Kits/2"));
    ASSERT_TRUE(click("kitSelectionPanel/NextButton"));
    ASSERT_EQ(mm->state, MS::PLAYERLINEUP);
    type('a', "Opener Vance");
    type('b', "Second Quill");
    ASSERT_TRUE(click("PlayerLineUpPanel/StartButton"));
    frames(3);
    ASSERT_NE(GameManager::instance, nullptr);

    // The scorecard is opened with the match running, so these names have survived the change of
    // scene.
    mm->changeState(MS::SCOREBOARD);
    auto name = [](int row) {
        return object("ScoreBoardPanel/Rows/Row" + std::to_string(row) + "/name")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(name(0), "Opener Vance");
    EXPECT_EQ(name(1), "Second Quill");
    // A position nobody edited must still match the list the line-up screen holds.
    EXPECT_EQ(name(2), screen().playerNames[2]);
    const auto worn = textures("batman");
    EXPECT_TRUE(worn.count("kit/ind_third_shirt")) << "the batsman wears the kit picked";
    EXPECT_TRUE(worn.count("kit/ind_third_dress"));
    EXPECT_TRUE(textures("Bowler").count("kit/aus_home_shirt")) << "the opponent in its home kit";
}
