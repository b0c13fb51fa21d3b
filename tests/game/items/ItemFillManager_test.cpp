/*
 * Plays the end of a match on the win card and checks the bar that counts towards a free bat.
 * Showing the win panel adds one to BatFillManager while a bat is still to be won, and the frames
 * run afterwards let the bar fill. The tests seed that count and the Item keys first, so the
 * percentage and the bat on offer follow from stored values. The fourth step brings the offer, and
 * either the reward callback or a refusal sets the count back to 0.
 */
#include "../menu/MenuScreenFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/items/ItemFillManager.h"
#include "game/scenes/FigureBuilder.h"

using engine::PlayerPrefs;

namespace {
// The bar on the win card, shown as the end of a match shows it.
class BatBarTest : public MenuScreenTest {
protected:
    MenuManger* mm = nullptr;
    void SetUp() override {
        MenuScreenTest::SetUp();
        mm = &loadMenu();
    }
    // With no part given, the path is that of the bar itself, without a trailing slash.
    static std::string bar(const char* part = "") {
        return std::string("WinPanel/Card/BatProgress") + (*part ? std::string("/") + part : "");
    }
    // One match's end: the panel shows, the bar fills on real time, the panel may close.
    std::string matchEnds(bool thenClose = true) {
        mm->WinPanel->SetActive(true);
        // Read before any frame runs: the text already gives the new percentage when the panel
        // shows, while the picture fills during the frames below.
        const std::string shown = object(bar("percentageText"))->GetComponent<engine::Text>()->text;
        // Seconds become frames at 60 a second. The delay and 40 ticks are covered, so the caller
        // finds the bar and its panels in their final state.
        frames(static_cast<int>((ItemFillManager::fillDelay + 40 * ItemFillManager::fillTick) * 60.0f));
        if (thenClose) mm->WinPanel->SetActive(false);
        return shown;
    }
    float filled() const { return object(bar("batIcon/currentBat"))->GetComponent<engine::Image>()->fillAmount; }
};
} // namespace

TEST_F(BatBarTest, FourMatchesFillTheBarTowardsTheFirstLockedBatAndTheFourthOffersIt) {
    struct Step {
        const char* shown;
        bool offered;
    };
    for (const Step& s : {Step{"25 %", false}, Step{"50 %", false}, Step{"75 %", false}, Step{"100 %", true}}) {
        EXPECT_EQ(matchEnds(false), s.shown);
        EXPECT_EQ(active(bar("congratulationsPanel")), s.offered) << s.shown;
        EXPECT_EQ(active(bar("infoPanel")), !s.offered) << s.shown;
        EXPECT_EQ(filled() >= 0.99f, s.offered) << s.shown;
        mm->WinPanel->SetActive(false);
    }
    EXPECT_EQ(pref("CurrentBat"), 1);
    EXPECT_EQ(pref("BatFillManager"), 4);
}

TEST_F(BatBarTest, NoThanksStartsTheCountAgainWhileLeavingKeepsItAndOffersAgain) {
    // Three matches are already counted, so the one below is the fourth and brings the offer.
    PlayerPrefs::SetInt("BatFillManager", 3);
    matchEnds(false);
    ASSERT_TRUE(click(bar("congratulationsPanel/NoThanks")));
    EXPECT_EQ(pref("BatFillManager"), 0);
    EXPECT_FALSE(GameConstants::isItemUnlock("Item", 1));
    EXPECT_FALSE(active(bar("congratulationsPanel")));
    mm->WinPanel->SetActive(false);

    PlayerPrefs::SetInt("BatFillManager", 4); // the offer was left without an answer
    // The count goes from 4 to 5, and 5 times 25 gives 125: the text is not capped, and a count
    // past four still brings the offer.
    EXPECT_EQ(matchEnds(false), "125 %");
    EXPECT_TRUE(active(bar("congratulationsPanel")));
}

TEST_F(BatBarTest, TheOfferedBatIsWonByTheVideoAndPutInHandByUseIt) {
    PlayerPrefs::SetInt("Item1", 1);
    PlayerPrefs::SetInt("Item2", 1);
    PlayerPrefs::SetInt("BatFillManager", 3);
    matchEnds(false); // works towards bat 3, the first locked one
    ASSERT_TRUE(click(bar("congratulationsPanel/WatchButton")));
    EXPECT_EQ(mm->REWARDSTATE, MenuManger::REWARD::FREEBATPROGRESS);
    PluginCallBacksManager::instance->GaveReward();
    EXPECT_EQ(pref("Item3"), 1);
    EXPECT_EQ(pref("BatFillManager"), 0);
    EXPECT_EQ(pref("TotalUnlockedBats"), 1);
    EXPECT_TRUE(active(bar("useIt")));
    EXPECT_FALSE(active(bar("congratulationsPanel")));
    // Winning shows the new bat on the bat panel, which puts it in hand.
    EXPECT_EQ(FigureBuilder::sharedMaterial("bat")->mainTexture->name(), "bat/3");
    // The reward has already put bat 3 on the shared material. Bat 0 is put back so that the check
    // below can only pass through the click.
    FigureBuilder::sharedMaterial("bat")->mainTexture = engine::Texture::named("bat/0");
    ASSERT_TRUE(click(bar("useIt/UseItButton")));
    EXPECT_EQ(FigureBuilder::sharedMaterial("bat")->mainTexture->name(), "bat/3");
}

TEST_F(BatBarTest, WithEveryBatOwnedTheBarIsNotShownAndNothingIsCounted) {
    // This test sets no Item keys, so it is the stored total that switches the bar off.
    PlayerPrefs::SetInt("TotalUnlockedBats", 7);
    PlayerPrefs::SetInt("BatFillManager", 2);
    matchEnds(false);
    EXPECT_TRUE(active(bar("simpleIcon")));
    EXPECT_FALSE(active(bar("batIcon")));
    EXPECT_TRUE(active(bar("infoPanel")));
    EXPECT_EQ(pref("BatFillManager"), 2);
}
