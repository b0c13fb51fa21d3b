#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/core/MenuPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture;
} // namespace engine
class ModeButtonPulse;

// The main menu: the mode buttons, three tabs, the sound and music toggles, the high score and
// the remote settings applied when the menu starts.
class MainMenuListiner : public engine::Behaviour, public MenuPanel {
public:
    // A remote value's JSON text, read by member name. Each remote value carries one member.
    struct JSONExample {
        int modeUnlockIndex = 0;
        int zeroMode = 0, firstMode = 0, secondMode = 0, thirdMode = 0, fourthMode = 0;
        int boundayCount_Ad = 0;
        int easy_balls = 0;
        bool Loft_IsRewardedInterstitial = false;
    };

    static inline MainMenuListiner* instance = nullptr; // the one created last

    // Tabs
    engine::GameObject *customObject = nullptr, *extraObject = nullptr;
    engine::GameObject *modeSelected = nullptr, *custumSelected = nullptr, *extraSelected = nullptr;
    int currenttabnumber = 1;

    // Mode buttons: authored order and display order
    std::vector<engine::Button*> allModeBeforeSequence;
    std::vector<engine::Button*> allModeAfterSequence;
    engine::Button *trainingbtn = nullptr, *beatyourbestbutton = nullptr, *wordlcupbutton = nullptr,
                   *leaguebutton = nullptr;
    engine::RectTransform *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *b4 = nullptr;

    // Toggles
    engine::Image *sound = nullptr, *music = nullptr;
    std::shared_ptr<engine::Texture> sound_on, sound_off, music_on, music_off;

    // Texts and leaderboard controls
    engine::Text* highScoreBeatYourBest = nullptr;
    engine::Text* coinText = nullptr; // the coin balance of the top bar
    engine::GameObject* editNamePanelOfLeaderBoard = nullptr;
    engine::GameObject *leaderBoardButton = nullptr, *leaderBoardButtonOnBeatYourBestScorePanel = nullptr;

    JSONExample jE;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Screen
    void refresh() override;
    void turnObjectOn(int i);
    void SetHighScoreOnText();
    void btnsound();
    void btnmusic();

    // Modes
    void btn_quick();
    void btn_worldcup();
    // The league knock-out: its franchise choice, which sets the modes when it shows.
    void btn_league();
    void onBeat();
    void OnBeatWithTutorial();
    void onAsianCup();
    void btn_challange();
    void onLevelMode();
    void StartPractice();
    void bowling();
    void btn_netpractice();
    void kitselection();
    void StadiumSelection();
    static bool isAsian();

    // Ads, store and leaderboards
    void watchVideo();
    void ShowStaticAd();
    void rateus();
    void OpenGameOnPlayStore(const std::string& appLink);
    void ShowUsereList();
    void ShowUserAchievementList();

    // Progress and layout
    void resetLeague();
    void SetModesSelectionForTutorial();
    void mode_refresh();
    void SetModes(int index);
    // Re-reads the remote values once a fetch has brought them.
    void readRemoteSettings();

    // Called by other screens; the main menu has nothing to do for them.
    void CheckUnlocking() {}
    void setHeader() {}
    void setuplocks() {}
    void moregames() {}
    void showAds() {}
    void ShowBanner() {}
    void LoadStaticAd() {}
    void LeaderBoardButtonClikced() {}

private:
    void exposeOperations();
    void updateIcons();
    // Display button k := authored button order[k]; the order is stored under "Ep<k>".
    void applyOrder(const int (&order)[5]);
    static void scorecardReset(bool computerNames = false);
    static void tutorialOff();
    static void tutorialOn();
    // The World Cup and the league open alike: past the tutorial, world-cup sides, a fresh scorecard.
    void openCup();
    static ModeButtonPulse* pulseOf(engine::Button* b);

    std::vector<engine::Vector2> slotPositions_; // where display positions 0..4 sit
};
