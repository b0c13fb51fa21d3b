#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/SkyMaterial.h"
#include "game/match/DeliveryFlow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}
class Ball;
class Stamp;
class Player;
class Bowler;
class Umpire;
class Keeper;
class Hint;
class SwipeManager;
class EffectControll;
class ScoreBoardMenu;

// The match controller of "cricket ground plane stadium": dresses the ground for the mode, holds
// the innings counters and drives the ball-by-ball loop, whose steps DeliveryFlow lists and whose
// outcome it holds (the splash code the state line prints as showScore).
class GameManager : public engine::Behaviour {
public:
    static inline GameManager* instance = nullptr;

    // Innings
    bool isGameRunning = true;
    int32_t maxOver = 2; // the scene's innings for the modes without a score set-up
    int32_t target = 30;
    bool isOut = false;
    int32_t splashNumber = 1;
    int32_t ballno = -1;
    int32_t overno = 0;
    int32_t current = 0; // 0: the batsman at player1index is on strike
    int32_t score = 0;
    int32_t wiketno = 0;
    int32_t player1index = 0, player2index = 1;
    int32_t player1score = 0, player2score = 0;
    int32_t player1ball = 0, player2ball = 0;
    int32_t currenti = 0; // scorecard row of the striker, refreshed at each release
    DeliveryFlow flow{*this};

    // Scene objects, set by the scene build
    engine::GameObject *batman = nullptr, *bowler = nullptr, *ball = nullptr, *stamp = nullptr, *Camera = nullptr,
                       *umpire = nullptr, *keeper = nullptr, *hint = nullptr;
    engine::GameObject *UmpireCam = nullptr, *swipe = nullptr, *fieldCam = nullptr, *bowlercam = nullptr,
                       *outcam = nullptr, *minimap = nullptr;
    engine::GameObject *net = nullptr, *red = nullptr, *orange = nullptr, *green = nullptr;
    bool isLoftReady = false;
    engine::GameObject* autoballer = nullptr;
    EffectControll* effectControll = nullptr;
    engine::Coroutine machineSystem; // the start-lights routine while it runs
    std::shared_ptr<engine::Material> grassMaterial;
    std::vector<std::shared_ptr<engine::Texture>> grassTexs;

    // Components of the objects above, looked up at set-up
    Ball* BallScript = nullptr;
    Stamp* StampScript = nullptr;
    Player* BatScript = nullptr;
    Bowler* BowlerScript = nullptr;
    Umpire* UmpireScript = nullptr;
    Keeper* KeeperScript = nullptr;
    Hint* HintScript = nullptr;
    SwipeManager* swipeManager = nullptr;

    std::vector<engine::GameObject*> fakeballs, fakecamera;
    std::vector<engine::GameObject*> allEnvironments;
    std::vector<std::shared_ptr<engine::SkyMaterial>> allSkybox;
    std::shared_ptr<engine::Material> playerMaterial, enemyMaterial, temp;
    engine::GameObject* tutorialPanel = nullptr;

    // Lifecycle
    void Awake() override; // the first controller becomes the instance; a second removes itself
    void OnEnable() override; // frame rate, stadium and kits, the tutorial key
    void Start() override; // the set-up of the first frame
    void OnDestroy() override;

    // Set-up
    void setupRefernces();
    void setupEnviroement();
    void AllEnvironments();
    void TutorialPref();
    void TutorialForce();
    void LoftForceSettings();
    void TapButtonPressedOnTutorialPanel();
    void hideAllFake();
    void swapPlayer();
    // Whether the batsman who faced this ball (the striker at its release) holds the second slot.
    bool strikerIsSecond() const;
    void setupUniforms(int unused);
    void setupflag(int i);

    // The ball-by-ball loop
    void startMatch();
    void doManager();
    void readyBowler();
    void throwBall();
    void doBowling(float target);
    void addBall();
    void justball();
    void showSplash();
    void showSplash(int score);
    void showSplash(BallOutcome outcome);
    engine::Routine ligting();

    // Scoring, targets and result
    void setHudScore();
    void setupScoreValues();
    void ScoreCounter(int n); // adds n to the total; -5 adds nothing
    void UpdateScore(int n); // n: runs, 0 out, -5 no runs (the dot-ball splash)
    void UpdateScore(BallOutcome outcome) { UpdateScore(splashCode(outcome)); }
    void winlosedicision();
    void chaseReached(); // the chase is won once the target is reached
    void addNoBallRun(); // realistic scoring: the run a no-ball gives
    void playOut();
    void simpleout();

    // Strokes
    void playBatsMan(int button);
    void Case_Macanizm(int stroke);
    void LoftSetting();
    void enableHit();
    void EnablePull();
    void EnableSweap();
    void EnableCover();
    void EnableCut();
    void EnableFront();

    // True in the modes where the player bowls and the computer bats.
    static bool bowlingMode();
    // The tutorial's state as a TitiralState value; OFF when there is no tutorial manager.
    static int tutorialState();

    // The batting scorecard of the scoreboard panel; none outside the menu's canvas.
    static ScoreBoardMenu* scoreBoard();

private:
    void swapKits();
    void setBowlerThrow(bool on);
    void setOverText();
    void setScoreText();
    void setBatsmenLines();
    void decide(int cutState);
    void dismiss();
    void overChange();
    void showHudPieces(bool batting);

    bool kitsSwapped_ = false;
};
