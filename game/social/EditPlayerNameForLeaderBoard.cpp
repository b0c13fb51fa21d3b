/*
 * Turns the typed name and the chosen age into the one name stored in PlayerPrefs, which the
 * boards are then asked with. The age buttons store age and name at once; confirming and crossing
 * out both save, close the panel, repost the scores and refresh an open board. Storing has to
 * precede reposting, since LeaderboardGUI reads the name back from PlayerPrefs.
 */
#include "game/social/EditPlayerNameForLeaderBoard.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/ShowHide.h"
#include "game/social/Leaderboard.h"
#include "game/social/LeaderboardGUI.h"

#include <algorithm>

using engine::PlayerPrefs;

void EditPlayerNameForLeaderBoard::Awake() {
    exposeMessage("ageUp", [this] { SetAge(true); });
    exposeMessage("ageDown", [this] { SetAge(false); });
    exposeMessage("SetPlayerName", [this] { SetPlayerName(); });
    exposeMessage("Cross", [this] { Cross(); });
}

void EditPlayerNameForLeaderBoard::Start() {
    if (!PlayerPrefs::HasKey("Age")) PlayerPrefs::SetInt("Age", minimumAge);
    if (!PlayerPrefs::HasKey("PlayerName")) PlayerPrefs::SetString("PlayerName", "User");
    // A returning player finds the age chosen last time.
    ageCounter = std::clamp(PlayerPrefs::GetInt("Age", minimumAge), minimumAge, maximumAge);
    showAge();
}

void EditPlayerNameForLeaderBoard::showAge() {
    if (ageText) ageText->text = std::to_string(ageCounter);
    setActive(back, ageCounter > minimumAge);
    setActive(next, ageCounter < maximumAge);
}

// At a limit the age stays, but the name is still stored again from the field's present text.
void EditPlayerNameForLeaderBoard::SetAge(bool up) {
    const int limit = up ? maximumAge : minimumAge;
    if (ageCounter != limit) {
        ageCounter += up ? 1 : -1;
        PlayerPrefs::SetInt("Age", ageCounter);
        showAge();
    }
    const std::string typed = playerNameInputField ? playerNameInputField->text() : "";
    PlayerPrefs::SetString(
        "PlayerName", storedName(typed, playerNameInputField ? playerNameInputField->characterLimit : 0, ageCounter));
}

// The length limit applies before the age is added, so the age is never cut off. "Sam" at 12
// becomes "Sam12"; three blanks at 12 become "User_12".
std::string EditPlayerNameForLeaderBoard::storedName(const std::string& typed, int characterLimit, int age) {
    std::string name = engine::InputField::sanitize(typed, characterLimit);
    // Blanks alone are no name.
    if (name.find_first_not_of(' ') == std::string::npos) name = "User_";
    return name + std::to_string(age);
}

void EditPlayerNameForLeaderBoard::SetPlayerName() {
    const std::string typed = playerNameInputField ? playerNameInputField->text() : "";
    PlayerPrefs::SetString(
        "PlayerName", storedName(typed, playerNameInputField ? playerNameInputField->characterLimit : 0, ageCounter));
    PlayerPrefs::Save();
    gameObject().SetActive(false);
    // The boards know the player by name: the scores go up again under the new one.
    LeaderboardGUI* gui = LeaderboardGUI::Instance;
    if (!gui) return;
    // A score of zero is not posted, so a rename before any scoring sends nothing to the boards.
    if (GameConstants::getBest() > 0) gui->DoPostTopScore(GameConstants::getBest());
    if (GameConstants::getTotalScore() > 0) gui->DoPostTotalScore(GameConstants::getTotalScore());
    // shownBoard stays empty until a first answer has filled the panel; the best-score board
    // stands in until then.
    if (leaderBoard && leaderBoard->gameObject().activeInHierarchy())
        gui->showBoard(leaderBoard->shownBoard.empty() ? leaderBoard->leaderboardID : leaderBoard->shownBoard);
}
