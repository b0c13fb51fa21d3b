// The board panel and the name editor, driven through their buttons on the real menu scene, with
// the embedded boards in memory behind them.
#include "../menu/MenuScreenFixture.h"
#include "engine/services/SqliteSocialService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/social/AchievementGUI.h"
#include "game/social/EditPlayerNameForLeaderBoard.h"
#include "game/social/Leaderboard.h"
#include "game/social/LeaderboardGUI.h"

#include <string>
#include <vector>

namespace {
// Puts a working score service in place after the base set-up, so posted scores come back as ranks
// and the tests can read them off the panel.
class LeaderboardPanelsTest : public MenuScreenTest {
protected:
    // Not owned: Services takes the object over in SetUp, and this pointer serves to seed scores
    // and look into the store.
    engine::SqliteSocialService* boards = nullptr;

    void SetUp() override {
        MenuScreenTest::SetUp();
        auto real = std::make_unique<engine::SqliteSocialService>(std::filesystem::path());
        // Taken before the move, which empties `real` but leaves the service at the same address.
        boards = real.get();
        engine::Services::setSocial(std::move(real));
    }
    // A missing object or Text gives a message with its path, so a failed comparison names the
    // widget instead of crashing.
    static std::string text(const std::string& path) {
        engine::GameObject* o = object(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    // Rows count from 0 while ranks count from 1, so row(0) reads like "#1 Orla9 90".
    static std::string row(int i) {
        const std::string r = "LeaderboardPanel/Card/Rows/" + std::to_string(i) + "/";
        return text(r + "Rank") + " " + text(r + "Name") + " " + text(r + "Score");
    }
    void openBoard() {
        ASSERT_TRUE(click("MainMenuPanel/Tabs/ExtraTab"));
        ASSERT_TRUE(click("MainMenuPanel/ModeContent/extraObject/LeaderboardButton"));
        frames(2); // the service answers on the next frame
    }
};
} // namespace

TEST_F(LeaderboardPanelsTest, TheEditedNameIsShownOnTheBoardWithTheBestScore) {
    loadMenu();
    for (const auto& [name, score] : std::vector<std::pair<std::string, long long>>{{"Orla9", 90}, {"Pim7", 20}})
        boards->postScore(engine::ServiceConfig::get("bestScoreBoard"), name, score, {});
    // 45 falls between the two seeded scores, 90 and 20, so once posted the player must land in
    // the middle row. Until then the score is shown but has no rank.
    GameConstants::saveBest(45);
    openBoard();
    EXPECT_EQ(text("LeaderboardPanel/Card/highScoreBeatYourBest"), "High Score:  45");
    EXPECT_EQ(text("LeaderboardPanel/Card/Status"), "PLAY BEAT YOUR BEST TO GET ON THE BOARD");

    ASSERT_TRUE(click("LeaderboardPanel/Card/EditNameButton"));
    auto* field = object("LeaderboardPanel/editNamePanelOfLeaderBoard/Card/playerNameInputField")
                      ->GetComponent<engine::InputField>();
    field->setText("Tamsin\x07Rowe-Fitzgerald"); // a bell and too long for the field
    EXPECT_FALSE(active("LeaderboardPanel/editNamePanelOfLeaderBoard/Card/back")) << "no age below the youngest";
    // Nine steps up and one down end at 11, so the age starts at 3, the youngest, where the back
    // button is hidden.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(click("LeaderboardPanel/editNamePanelOfLeaderBoard/Card/next"));
    ASSERT_TRUE(click("LeaderboardPanel/editNamePanelOfLeaderBoard/Card/back"));
    // Closing the editor stores the name and sends the saved best under it; the frames that follow
    // let the answers reach the panel.
    ASSERT_TRUE(click("LeaderboardPanel/editNamePanelOfLeaderBoard/Card/Cross"));
    frames(2);

    // Without the bell, the first twelve characters are "TamsinRowe-F"; the age 11 is then added
    // behind them.
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "TamsinRowe-F11");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Age"), 11);
    EXPECT_FALSE(active("LeaderboardPanel/editNamePanelOfLeaderBoard"));
    EXPECT_EQ(row(0), "#1 Orla9 90");
    EXPECT_EQ(row(1), "#2 TamsinRowe-F11 45");
    EXPECT_EQ(row(2), "#3 Pim7 20");
    EXPECT_FALSE(active("LeaderboardPanel/Card/Rows/3"));
    EXPECT_EQ(text("LeaderboardPanel/Card/Status"), "YOUR RANK #2");
    EXPECT_EQ(LeaderboardGUI::Instance->mStatus, "Successfully reported score 45 (Done!)");

    ASSERT_TRUE(click("LeaderboardPanel/Card/CloseButton"));
    EXPECT_FALSE(active("LeaderboardPanel"));
}

TEST_F(LeaderboardPanelsTest, AgeStaysWithinItsBoundsAndAnEmptyNameBecomesUser) {
    loadMenu();
    // One step below the upper bound, so a single click on next reaches 60 and must hide the
    // button.
    engine::PlayerPrefs::SetInt("Age", 59);
    openBoard();
    ASSERT_TRUE(click("LeaderboardPanel/Card/EditNameButton"));
    const std::string card = "LeaderboardPanel/editNamePanelOfLeaderBoard/Card/";
    EXPECT_EQ(text(card + "ageText"), "59");
    ASSERT_TRUE(click(card + "next"));
    EXPECT_EQ(text(card + "ageText"), "60");
    EXPECT_FALSE(active(card + "next")) << "no age above the oldest";
    auto* editor = object("LeaderboardPanel/editNamePanelOfLeaderBoard")->GetComponent<EditPlayerNameForLeaderBoard>();
    // With the button hidden, a direct call shows that the counter itself stops at 60 and does not
    // rely on the button being out of reach.
    editor->SetAge(true);
    EXPECT_EQ(editor->ageCounter, 60);
    ASSERT_TRUE(click(card + "Cross"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName"), "User_60");
}

TEST(StoredPlayerName, IsCleanedCutAndFollowedByTheAge) {
    // The limit applies to the cleaned name before the age is added, so the result can be longer:
    // "Bartholomew-" fills all 12 and "30" makes it 14. A name with nothing but blanks counts as
    // empty. The literal with the escape character is split because a hex escape would otherwise
    // take in the following "c" as another digit.
    struct Case {
        std::string typed;
        int limit, age;
        std::string stored;
    } cases[] = {
        {"", 12, 3, "User_3"},
        {"   ", 12, 20, "User_20"},
        {"Sam", 12, 12, "Sam12"},
        {"A\tb\x1b"
         "c\x7f",
         12, 5, "Abc5"},
        {"Bartholomew-Quince", 12, 30, "Bartholomew-30"},
        {"Zoë", 2, 8, "Zo8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditPlayerNameForLeaderBoard::storedName(c.typed, c.limit, c.age), c.stored) << c.typed;
}

TEST(BoardLines, LeadersThenAGapThenTheNeighbours) {
    // Scores fall as ranks rise, 99 for rank 1 and 98 for rank 2, so the entries agree with their
    // order.
    auto e = [](int rank) { return engine::BoardEntry{rank, "P" + std::to_string(rank), 100 - rank}; };
    auto ranks = [](const std::vector<engine::BoardEntry>& lines) {
        std::vector<int> out;
        for (const auto& l : lines) out.push_back(l.rank);
        return out;
    };
    // Ranks 4 to 6 are in neither list, so a line with rank 0 marks the gap between 3 and 7. That
    // line counts towards the limit: with 5 lines, just one neighbour is left after it.
    engine::BoardView far{"b", {e(1), e(2), e(3)}, {e(7), e(8), e(9)}, 8, false};
    EXPECT_EQ(ranks(Leaderboard::lines(far, 11)), (std::vector<int>{1, 2, 3, 0, 7, 8, 9}));
    // Rank 3 is in both lists and must appear once; 4 follows it directly, so there is no gap
    // line.
    engine::BoardView near{"b", {e(1), e(2), e(3)}, {e(3), e(4), e(5)}, 4, false};
    EXPECT_EQ(ranks(Leaderboard::lines(near, 11)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ranks(Leaderboard::lines(far, 5)), (std::vector<int>{1, 2, 3, 0, 7}));
}

TEST_F(LeaderboardPanelsTest, ANewBestInBeatPostsToBothConfiguredBoardsAndUnlocksTheAchievement) {
    loadMenu();
    engine::ServiceConfig::set("totalScoreBoard", "board_total_score");
    GameConstants::saveTotalScore(30);
    LeaderboardGUI::Instance->DoPostTopScore(30);
    AchievementGUI::instance->DoAchievementRevealFinalCall();
    // The request is still pending here, as the answer comes with the next frame; checking both
    // texts proves the status follows the answer and not the call.
    EXPECT_EQ(AchievementGUI::instance->mStatus, "Unlocking achievement...");
    frames(1);
    EXPECT_EQ(AchievementGUI::instance->mStatus, "Unlocked successfully. (Done!)");
    EXPECT_DOUBLE_EQ(boards->store().achievement(engine::ServiceConfig::get("bestScoreAchievement")), 100.0);
    // The menu's top bar named the new player before any board did.
    for (const char* board : {"board_best_score", "board_total_score"})
        EXPECT_EQ(boards->store().view(board, "PLAYER", 1, 0).playerRank, 1) << board;
}
