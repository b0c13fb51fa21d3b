/*
 * Wraps the preferences store in typed getters and setters, one key or key family per value.
 * Getters supply the value to use when a key is absent, and nearly all setters go through write,
 * which stores and flushes in one step. Most setters replace the stored value, while coins, the
 * total score and the match counter read it back and add with saturation. The key spellings, odd
 * ones such as "BALLL" and "Titurial" included, are part of the players' saved data, so changing
 * one makes the value stored under it read as absent.
 */
#include "game/core/GameConstants.h"
#include "game/social/LeaderboardGUI.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

using engine::PlayerPrefs;

namespace {

// Built keys: a prefix and a decimal index ("LEVEL" 3 -> "LEVEL3", -1 -> "LEVEL-1").
std::string indexed(const char* prefix, int32_t i) { return prefix + std::to_string(i); }

// Flushes on each call, so code that sets several keys together can use SetInt for each and Save
// once, as saveSTageReset does.
void write(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

// The coin balance as stored, with a negative one read as none. The labels read it every time a
// panel opens, so a bad value is reported once, not on every read.
int32_t storedBalance(int32_t absent) {
    // The absent value applies only when the key is missing, and the callers differ: getCoin
    // passes 5 for display, saveCoin passes 0 as the base for its sum.
    const int32_t stored = PlayerPrefs::GetInt("myCoin", absent);
    if (stored >= 0) return stored;
    static std::optional<int32_t> reported;
    // An empty optional compares unequal to any number, so the first bad value is always logged.
    // The same value is then skipped, while a different negative one is logged again. The memory
    // lasts only for the run of the program.
    if (reported != stored) {
        engine::Log::get("core")->warn("stored coin balance \"myCoin\" = {} is negative; read as 0", stored);
        reported = stored;
    }
    return 0;
}

} // namespace

void GameConstants::Start() {
    // Writes only when the key is missing, so later starts keep the progress already stored.
    if (!PlayerPrefs::HasKey("LevelMapPref")) SetLevelMapPref(1);
}

// Settings
int32_t GameConstants::getSound() { return PlayerPrefs::GetInt("sound", 1); }
void GameConstants::saveSound(int32_t target) { write("sound", target); }
int32_t GameConstants::getMusic() { return PlayerPrefs::GetInt("music", 1); }
void GameConstants::saveMusic(int32_t target) { write("music", target); }
int32_t GameConstants::getDifficulty() { return PlayerPrefs::GetInt("DIFFICULTY", 1); }
void GameConstants::saveDifficulty(int32_t target) { write("DIFFICULTY", target); }
int32_t GameConstants::getOver() { return PlayerPrefs::GetInt("over", 2); }
void GameConstants::saveOver(int32_t target) { write("over", target); }

int32_t GameConstants::addSaturated(int32_t a, int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the clamp sees the true result:
    // 2147483647 + 1 gives 2147483648 and comes back as 2147483647.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Coins and scores
// A fresh install shows 5 coins, yet the first credit counts from 0.
int32_t GameConstants::getCoin() { return storedBalance(5); }
// Builds on the cleaned balance, so a credit also repairs a negative store: with -20 stored,
// adding 10 writes 10, not -10. A debit is not refused here, so a caller that spends coins has to
// compare the price with the balance first.
void GameConstants::saveCoin(int32_t target) { write("myCoin", addSaturated(storedBalance(0), target)); }
int32_t GameConstants::getBest() { return PlayerPrefs::GetInt("myBest", 0); }
// Replaces the record without comparing, so the caller decides whether the new score beats
// getBest.
void GameConstants::saveBest(int32_t target) { write("myBest", target); }
int32_t GameConstants::getTotalScore() { return PlayerPrefs::GetInt("TotalScoreBeatInYourBest", 0); }
// Takes the points to add, not the new total. With 120 stored, a call with 30 writes 150 and then
// posts 150. The write comes first, so the total is kept even when no leaderboard instance exists
// and nothing is posted.
void GameConstants::saveTotalScore(int32_t target) {
    const int32_t total = addSaturated(getTotalScore(), target);
    write("TotalScoreBeatInYourBest", total);
    if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->DoPostTotalScore(total);
}

// Statistics
int32_t GameConstants::getMatchWin() { return PlayerPrefs::GetInt("myMatchWin", 0); }
// Unlike saveCoin, the statistics setters replace the value, so counting one more win means
// passing getMatchWin() + 1.
void GameConstants::saveMatchWin(int32_t target) { write("myMatchWin", target); }
int32_t GameConstants::getMatchLose() { return PlayerPrefs::GetInt("myMatchLose", 0); }
void GameConstants::saveMatchLose(int32_t target) { write("myMatchLose", target); }
int32_t GameConstants::getSix() { return PlayerPrefs::GetInt("six", 0); }
void GameConstants::saveSix(int32_t target) { write("six", target); }
int32_t GameConstants::getFour() { return PlayerPrefs::GetInt("four", 0); }
void GameConstants::saveFour(int32_t target) { write("four", target); }
int32_t GameConstants::getBall() { return PlayerPrefs::GetInt("BALLL", 1); }
void GameConstants::saveBall(int32_t target) { write("BALLL", target); }
// Puts each statistic back to the value its getter gives for a missing key, which is 1 for the
// ball value and 0 for the others. A changed default in a getter needs the same change here.
void GameConstants::resetStats() {
    saveMatchWin(0);
    saveMatchLose(0);
    saveSix(0);
    saveFour(0);
    saveBall(1);
}

// Progress through the modes
int32_t GameConstants::getChallange() { return PlayerPrefs::GetInt("challange", 0); }
void GameConstants::saveChallange(int32_t target) { write("challange", target); }
int32_t GameConstants::getAsianState() { return PlayerPrefs::GetInt("ASIAN", 0); }
void GameConstants::saveAsianState(int32_t target) { write("ASIAN", target); }
int32_t GameConstants::getAsianStage(int32_t t) { return PlayerPrefs::GetInt(indexed("ASIAN", t), 0); }
// Here target picks the stage and p is the value stored, whereas in the single-argument setters
// target is the value. Stage 2 uses the key "ASIAN2", apart from the plain "ASIAN" of
// saveAsianState.
void GameConstants::saveAsianStage(int32_t target, int32_t p) { write(indexed("ASIAN", target), p); }
// Clears stages 0 to 2 with a single flush at the end. The plain "ASIAN" state is left alone, so a
// full restart must also call saveAsianState.
void GameConstants::saveSTageReset() {
    for (int32_t stage = 0; stage < 3; ++stage) PlayerPrefs::SetInt(indexed("ASIAN", stage), 0);
    PlayerPrefs::Save();
}
int32_t GameConstants::getCurrentLevel() { return PlayerPrefs::GetInt("CLEVEL", 1); }
void GameConstants::saveCurrentLevel(int32_t target) { write("CLEVEL", target); }
int32_t GameConstants::getworldcupCurrentLevel() { return PlayerPrefs::GetInt("worldcupLEVEL", 1); }
// The plain key holds the current level, while the same prefix with a number, such as
// "worldcupLEVEL3", holds that level's unlock flag.
void GameConstants::saveworldcupCurrentLevel(int32_t target) { write("worldcupLEVEL", target); }
int32_t GameConstants::GetLevelMapPref() { return PlayerPrefs::GetInt("LevelMapPref", 1); }
void GameConstants::SetLevelMapPref(int32_t target) { write("LevelMapPref", target); }
// Unlock flags count only when they hold exactly 1.
bool GameConstants::islevelUnlock(int32_t i) { return PlayerPrefs::GetInt(indexed("LEVEL", i), 0) == 1; }
// Opens this one level only; neither the levels before it nor the current level stored under
// "CLEVEL" change.
void GameConstants::unlockLevel(int32_t i) { write(indexed("LEVEL", i), 1); }
bool GameConstants::isworldcuplevelUnlock(int32_t i) {
    return PlayerPrefs::GetInt(indexed("worldcupLEVEL", i), 0) == 1;
}
void GameConstants::unlockworldcupLevel(int32_t i) { write(indexed("worldcupLEVEL", i), 1); }
int32_t GameConstants::getMatch(int32_t item) { return PlayerPrefs::GetInt(indexed("MATCH", item), 0); }
// The argument is the index of the counter, not an amount: each call adds one to it, and the count
// stays at the 32-bit maximum once it gets there.
void GameConstants::AddMatch(int32_t target) { write(indexed("MATCH", target), addSaturated(getMatch(target), 1)); }
int32_t GameConstants::getMatchWinStatus(int32_t level) { return PlayerPrefs::GetInt(indexed("MATCHWINBY", level), 0); }
void GameConstants::saveMatchWinStatus(int32_t level, int32_t team) { write(indexed("MATCHWINBY", level), team); }

// Teams and leagues
int32_t GameConstants::getMySelectedTeam() { return PlayerPrefs::GetInt("mySelectedTeam", 4); }
void GameConstants::saveMySelectedTeam(int32_t target) { write("mySelectedTeam", target); }
int32_t GameConstants::getEnemySelectedTeam() { return PlayerPrefs::GetInt("enemySelectedTeam", 0); }
void GameConstants::saveEnemySelectedTeam(int32_t target) { write("enemySelectedTeam", target); }
// The absent value -1 keeps "no team chosen" apart from team 0, which is a valid number.
int32_t GameConstants::getMyWorldCupSelectedTeam() { return PlayerPrefs::GetInt("myWorldCupSelectedTeam", -1); }
void GameConstants::saveMyWorldCupSelectedTeam(int32_t target) { write("myWorldCupSelectedTeam", target); }
int32_t GameConstants::getMySelectedTeamUniform() { return PlayerPrefs::GetInt("mySelectedTeamUniform", 1); }
void GameConstants::saveMySelectedTeamUniform(int32_t target) { write("mySelectedTeamUniform", target); }
int32_t GameConstants::getLeague() { return PlayerPrefs::GetInt("LEAGUE", 1); }
void GameConstants::saveLeague(int32_t target) { write("LEAGUE", target); }
int32_t GameConstants::getEnemyLeague() { return PlayerPrefs::GetInt("ENEMYLEAGUE", 1); }
void GameConstants::saveEnemyLeague(int32_t target) { write("ENEMYLEAGUE", target); }

// Owned things
bool GameConstants::isItemUnlock(const std::string& item, int32_t i) {
    return PlayerPrefs::GetInt(item + std::to_string(i), 0) == 1;
}
// The family name and number are joined directly, so "KIT" and 2 give "KIT2". A new family name
// must not match a prefix used above: "LEVEL" would share its flags with the level unlocks.
void GameConstants::unlockItem(const std::string& item, int32_t i) { write(item + std::to_string(i), 1); }
int32_t GameConstants::getCurrentitem(const std::string& item) { return PlayerPrefs::GetInt("C" + item, 1); }
// The leading "C" separates the chosen item from the unlock flags: "CKIT" holds the number in use,
// "KIT2" whether item 2 is owned. Nothing here checks that the chosen item is unlocked.
void GameConstants::saveCurrentItem(const std::string& item, int32_t target) { write("C" + item, target); }
int32_t GameConstants::getBatFill() { return PlayerPrefs::GetInt("BatFillManager", 0); }
void GameConstants::saveBatFill(int32_t target) { write("BatFillManager", target); }
int32_t GameConstants::getCurrentBat() { return PlayerPrefs::GetInt("CurrentBat", 0); }
void GameConstants::saveCurrentBat(int32_t target) { write("CurrentBat", target); }
int32_t GameConstants::getTotalUnlockedBats() { return PlayerPrefs::GetInt("TotalUnlockedBats", 0); }
void GameConstants::saveTotalUnlockedBats(int32_t target) { write("TotalUnlockedBats", target); }
int32_t GameConstants::GetOneTimeAllBatsPanel() { return PlayerPrefs::GetInt("OneTimeBatsPanel", 0); }
// Left to the next flush: the offer closing is not worth a disk write of its own.
void GameConstants::SetOneTimeAllBatsPanel(int32_t target) { PlayerPrefs::SetInt("OneTimeBatsPanel", target); }
int32_t GameConstants::GetLoftCounter() { return PlayerPrefs::GetInt("LoftCounter", 3); }
void GameConstants::SaveLoftCounter(int32_t target) { write("LoftCounter", target); }
int32_t GameConstants::getDailyBonus() { return PlayerPrefs::GetInt("DAILYBONUS", 0); }
void GameConstants::saveDailyBonus(int32_t target) { write("DAILYBONUS", target); }

// Tutorial and menu layout
int32_t GameConstants::getTiturial() { return PlayerPrefs::GetInt("Titurial", 1); }
void GameConstants::saveTiturial(int32_t target) { write("Titurial", target); }
int32_t GameConstants::getOldTiturial() { return PlayerPrefs::GetInt("OldTiturial", 0); }
void GameConstants::saveOldTiturial(int32_t target) { write("OldTiturial", target); }
int32_t GameConstants::getTutorialManager() { return PlayerPrefs::GetInt("TutorialManager", 0); }
void GameConstants::setTutorialManager(int32_t target) { write("TutorialManager", target); }
int32_t GameConstants::getSequence() { return PlayerPrefs::GetInt("Sequence", 0); }
void GameConstants::saveSequence(int32_t target) { write("Sequence", target); }

// Rating, leaderboard and promotions
int32_t GameConstants::getRate() { return PlayerPrefs::GetInt("RATE", 0); }
void GameConstants::saveRate(int32_t target) { write("RATE", target); }
int32_t GameConstants::GetShowLeaderboardOnce() { return PlayerPrefs::GetInt("RATE", 0); }
void GameConstants::SetShowLeaderboardOnce(int32_t target) { write("RATE", target); }
int32_t GameConstants::GetRatedMainMenuPref() { return PlayerPrefs::GetInt("RATEManagerOnMainMenu", 0); }
// Takes no value because the flag only goes one way: absent reads as 0, and this sets it to 1.
void GameConstants::SetRatedMainMenuPref() { write("RATEManagerOnMainMenu", 1); }
void GameConstants::SetSavedRank(int32_t setRank) { write("RankOfPlayer", setRank); }
// Each promotion has its own flag, so key 4 marks "Pro4" and leaves the others untouched.
void GameConstants::DoPromoDone(int32_t key) { write(indexed("Pro", key), 1); }
