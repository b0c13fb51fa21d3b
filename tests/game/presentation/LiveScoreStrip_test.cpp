#include "../support/MatchSceneFixture.h"
#include "engine/ui/Text.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/HudManager.h"

using GM = MenuManger::GAMEMODE;
using CS = CutManager::CutState;

namespace {
class LiveScoreStripTest : public MatchSceneTest {
protected:
    engine::GameObject* strip() { return engine::GameObject::Find("liveScore"); }
    bool stripShown() { return strip() && strip()->activeInHierarchy(); }
};
} // namespace

// The match hides the score overlay while the ball is live: the strip must carry the score then,
// follow it ball by ball, and give the screen back to the overlay and to cut-scenes.
TEST_F(LiveScoreStripTest, CarriesTheScoreOnlyWhileTheOverlayIsHiddenInPlay) {
    GameManager& gm = loadMatch(GM::TOURNAMENT);
    HudManager& hud = *HudManager::instance;
    CutManager::instance->state = CS::OFF;
    gm.isGameRunning = true;
    hud.score->text = "12/1";
    hud.overState->text = "1.3(2)";

    hud.fullHud->SetActive(true);
    frames(1);
    EXPECT_FALSE(stripShown()) << "the overlay shows the score itself";

    hud.fullHud->SetActive(false); // a stroke
    frames(1);
    ASSERT_TRUE(stripShown());
    const engine::Text* line = strip()->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_NE(line->text.find("12/1"), std::string::npos) << line->text;
    EXPECT_NE(line->text.find("1.3(2)"), std::string::npos) << line->text;
    EXPECT_EQ(line->text.rfind(hud.countryname->text, 0), 0u) << line->text;

    hud.score->text = "16/1"; // the ball ran away for four
    frames(1);
    EXPECT_NE(line->text.find("16/1"), std::string::npos) << line->text;

    CutManager::instance->state = CS::BATMANCELB;
    frames(1);
    EXPECT_FALSE(stripShown()) << "a cut-scene owns the top of the screen";
    CutManager::instance->state = CS::OFF;
    gm.isGameRunning = false;
    frames(1);
    EXPECT_FALSE(stripShown()) << "the innings is over";
}
