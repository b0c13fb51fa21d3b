#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The match's overlay: flags, score, overs, the two batsmen, the target or the best score, the
// line saying what the player has to do, the batting timing meter, the bowling slider, the pause
// button, the chase summary before play and the tutorial's pictures. The objects live on the
// menu canvas's HUD panel, which outlives the match; this component belongs to the match scene
// and finds them when it wakes. The match controller writes the score texts itself through the
// references held here.
class HudManager : public engine::Behaviour {
public:
    static inline HudManager* instance = nullptr;
    // The name of the object carrying the HUD; the HUD's buttons send their messages to it.
    static constexpr const char* objectName = "HudManager";

    // Controls and displays
    engine::GameObject *bowlingSlider = nullptr, *batingSlider = nullptr;
    engine::GameObject* countryFlag = nullptr;
    engine::Text *score = nullptr, *play1 = nullptr, *play2 = nullptr, *target = nullptr, *countryname = nullptr,
                 *overState = nullptr, *highscore = nullptr;
    engine::Image *myflag = nullptr, *enemyflag = nullptr;
    engine::GameObject *highScoreObject = nullptr, *targetObject = nullptr, *discriptionObject = nullptr;
    // The chase (runs, balls and the rate asked) where the description line says nothing of it
    engine::GameObject* chaseObject = nullptr;
    engine::Text *chaseNeed = nullptr, *chaseRate = nullptr;
    engine::GameObject *fullHud = nullptr, *justbuttonHud = nullptr;
    engine::GameObject* loft = nullptr;
    engine::GameObject* Manager = nullptr;
    engine::GameObject* ObjectiveOK = nullptr;
    engine::Text* ManagerText = nullptr;
    engine::GameObject *hands = nullptr, *arrows = nullptr, *bar = nullptr, *titoral = nullptr, *titorialText = nullptr,
                       *titorialTextBG = nullptr, *titorialStatus = nullptr;
    engine::Image* Titorialfill = nullptr;
    engine::GameObject* pasuebtn = nullptr;
    engine::Image* pause_ = nullptr;
    std::shared_ptr<engine::Texture> paused, close_;
    engine::GameObject* more = nullptr;
    engine::Image *manager_myflag = nullptr, *manager_enemyflag = nullptr;
    engine::Text *manager_text = nullptr, *manager_score = nullptr, *manager_balls = nullptr, *manager_wicket = nullptr;
    engine::Text* tempText = nullptr;
    int interval = 3;
    int countTotalBalls = 0;

    // Seconds the start-lights bar takes to fill: the three lights of the run-up.
    static constexpr float barFillSeconds = 4.4f;

    // A new HUD component on its own object in the active scene; the live HUD (the first one,
    // should one exist already).
    static HudManager& create();

    // Lifecycle
    void Awake() override; // the first HUD becomes the instance and finds its objects; a second removes itself
    void Update() override;
    void OnDestroy() override;

    // Called by the match
    void setup();
    void setDescription();
    void setupManager();
    void setOverState(const std::string& temp);
    void sethitValue(int hit);
    void updateCFlag(int i);

    // Tutorial
    void doTitorial();
    void endtiroial();
    void setupTitoraifill(int i);

    // Bound to the HUD's controls
    void btnPaused();
    void btnPausedTemp();
    void TimeScaleSetter(int time);
    void ShowNativeBanner();
    void ShowNativeDelay();
    void HideNativeBanner();
    void moreee();
    void btnManager();
    void testout();

private:
    void findObjects(engine::GameObject& hud);
    void setFlags();
    void fillBar();
    void writeChase(); // the chase line, after every ball
};
