#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>

// The core progress of the player, read and written through the preferences store. A getter
// returns the stored value or its key's absent value; every setter writes and flushes at once
// (except SetOneTimeAllBatsPanel), so a win or a purchase is never lost to a killed app.
// As a scene component it makes sure the level map has its first level open.
class GameConstants : public engine::Behaviour {
public:
    void Start() override;

    // Run-time state shared by the menus and the match; not persisted.
    static inline bool isAvailedChance = false;
    static inline int32_t currentRankOfPlayer = 0;
    static inline int32_t rateUsCount = 0;
    static inline int32_t totalScoreInBeatForThisMatch = 0;
    static inline int32_t ballCounter = 0;
    static inline int32_t ballCounter_Jason = 0;
    static inline int32_t boundaryCount = 0;
    static inline int32_t boundaryCount_Ad = 4;
    static inline float movingBarValue = 0.0f;

    // Settings
    static int32_t getSound();
    static void saveSound(int32_t target);
    static int32_t getMusic();
    static void saveMusic(int32_t target);
    static int32_t getDifficulty();
    static void saveDifficulty(int32_t target);
    static int32_t getOver();
    static void saveOver(int32_t target);

    // Counters stop at the ends of a 32-bit int instead of wrapping round to the other sign.
    static int32_t addSaturated(int32_t a, int32_t b);

    // Coins and scores. A negative stored balance (an edited or damaged store) reads as 0.
    static int32_t getCoin();
    static void saveCoin(int32_t target); // adds, saturating; negative to spend
    static int32_t getBest();
    static void saveBest(int32_t target);
    static int32_t getTotalScore();
    static void saveTotalScore(int32_t target); // adds, then posts the total to the leaderboard

    // Statistics
    static int32_t getMatchWin();
    static void saveMatchWin(int32_t target);
    static int32_t getMatchLose();
    static void saveMatchLose(int32_t target);
    static int32_t getSix();
    static void saveSix(int32_t target);
    static int32_t getFour();
    static void saveFour(int32_t target);
    static int32_t getBall();
    static void saveBall(int32_t target);
    static void resetStats();

    // Progress through the modes
    static int32_t getChallange();
    static void saveChallange(int32_t target);
    static int32_t getAsianState();
    static void saveAsianState(int32_t target);
    static int32_t getAsianStage(int32_t t);
    static void saveAsianStage(int32_t target, int32_t p);
    static void saveSTageReset();
    static int32_t getCurrentLevel();
    static void saveCurrentLevel(int32_t target);
    static int32_t getworldcupCurrentLevel();
    static void saveworldcupCurrentLevel(int32_t target);
    static int32_t GetLevelMapPref();
    static void SetLevelMapPref(int32_t target);
    static bool islevelUnlock(int32_t i);
    static void unlockLevel(int32_t i);
    static bool isworldcuplevelUnlock(int32_t i);
    static void unlockworldcupLevel(int32_t i);
    static int32_t getMatch(int32_t item);
    static void AddMatch(int32_t target);
    static int32_t getMatchWinStatus(int32_t level);
    static void saveMatchWinStatus(int32_t level, int32_t team);

    // Teams and leagues
    static int32_t getMySelectedTeam();
    static void saveMySelectedTeam(int32_t target);
    static int32_t getEnemySelectedTeam();
    static void saveEnemySelectedTeam(int32_t target);
    static int32_t getMyWorldCupSelectedTeam();
    static void saveMyWorldCupSelectedTeam(int32_t target);
    static int32_t getMySelectedTeamUniform();
    static void saveMySelectedTeamUniform(int32_t target);
    static int32_t getLeague();
    static void saveLeague(int32_t target);
    static int32_t getEnemyLeague();
    static void saveEnemyLeague(int32_t target);

    // Owned things: item families ("KIT", "STADIUM") and bats
    static bool isItemUnlock(const std::string& item, int32_t i);
    static void unlockItem(const std::string& item, int32_t i);
    static int32_t getCurrentitem(const std::string& item);
    static void saveCurrentItem(const std::string& item, int32_t target);
    static int32_t getBatFill();
    static void saveBatFill(int32_t target);
    static int32_t getCurrentBat();
    static void saveCurrentBat(int32_t target);
    static int32_t getTotalUnlockedBats();
    static void saveTotalUnlockedBats(int32_t target);
    static int32_t GetOneTimeAllBatsPanel();
    static void SetOneTimeAllBatsPanel(int32_t target); // no flush
    static int32_t GetLoftCounter();
    static void SaveLoftCounter(int32_t target);
    static int32_t getDailyBonus();
    static void saveDailyBonus(int32_t target);

    // Tutorial and menu layout
    static int32_t getTiturial();
    static void saveTiturial(int32_t target);
    static int32_t getOldTiturial();
    static void saveOldTiturial(int32_t target);
    static int32_t getTutorialManager();
    static void setTutorialManager(int32_t target);
    static int32_t getSequence();
    static void saveSequence(int32_t target);

    // Rating, leaderboard and promotions ("RATE" is both the rate counter and the leaderboard flag)
    static int32_t getRate();
    static void saveRate(int32_t target);
    static int32_t GetShowLeaderboardOnce();
    static void SetShowLeaderboardOnce(int32_t target);
    static int32_t GetRatedMainMenuPref();
    static void SetRatedMainMenuPref(); // writes 1
    static void SetSavedRank(int32_t setRank);
    static void DoPromoDone(int32_t key);
};
