#pragma once
#include "engine/core/Behaviour.h"
#include "game/autoplay/AutoPlayOptions.h"
#include "game/autoplay/BotRandom.h"
#include "game/autoplay/DeliveryChooser.h"
#include "game/autoplay/PlayByPlay.h"
#include "game/autoplay/PointerHand.h"
#include "game/autoplay/SwingTimer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class GameManager;

// A player made of code (--autoplay). It plays only through the pointer, at the places where the
// controls are on the screen: it swipes a stroke at each delivery when batting, choosing it from
// the pitch marker and timing it from the ball's flight; it aims the bowling slider and presses
// the bowl button when bowling; it presses the controls that move a match on (cut-scene skip,
// the first match's help, net practice's help pages, the end-of-over panel, the last chance's
// "not now"); in the tutorial's lessons it swipes as the hand and arrow show; and at the result
// it stops the run a second later, or goes home and starts the next quick match from the menu.
// Net practice has no result: after the lessons and a dozen balls the bot closes it.
// A ball that lies still in play with nothing to end it leaves the match waiting for ever; the bot
// reports it and leaves through the pause panel, as a player would. A run that makes no progress
// for two minutes is reported and ended.
//
// It prints a line per ball, the result line and the resident memory after each match, and a
// summary at the end of the run. The object outlives scene loads.
class AutoPlayer : public engine::Behaviour {
public:
    static inline AutoPlayer* instance = nullptr;

    // The bot on an object of its own that survives scene loads; the live one if there is one.
    static AutoPlayer& install(const AutoPlayOptions& options);

    AutoPlayOptions options;

    // The run so far
    int matchesPlayed = 0, wins = 0, losses = 0;
    int abandoned = 0; // left through the pause panel: a delivery died and nothing ended it
    int fours = 0, sixes = 0; // boundaries hit while batting

    // The run ends before the bot is done: the summary of the matches played so far, once.
    void stopped();

    // Lifecycle
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Watching the match
    void watch();
    void newMatch();
    void released(GameManager& gm);
    void inFlight(GameManager& gm);
    void settleBall(GameManager& gm);
    void matchOver(GameManager& gm, const std::string& outcome);
    bool lyingDead(const GameManager& gm);
    void deadBall(GameManager& gm);
    void matchEnded();
    bool practiceOver();
    void endPractice(GameManager& gm);
    void summary();
    std::optional<std::string> resultShown() const;

    // Acting, one gesture at a time and after a moment's look at the screen
    void act();
    bool adActions();
    bool pressWhenReady(const std::string& key, engine::GameObject* root, const char* path);
    // Starts the reaction time for `key` unless it is already running.
    void want(const std::string& key);
    bool readyFor(const std::string& key);
    bool menuActions();
    bool bowlingActions(GameManager& gm);
    static bool inLesson();
    bool followLesson();
    bool leaveMatch();
    void swing(GameManager& gm);
    void noteProgress();
    bool stuck();

    BotRandom rng_{0};
    PointerHand hand_;
    SwingTimer timer_;
    DeliveryChooser bowling_;
    PlayByPlay commentary_;
    int practiceBalls_ = 0; // net-practice deliveries released since the lessons

    // The match being watched
    bool matchOpen_ = false;
    bool batting_ = true;
    bool wasFlying_ = false;
    bool swung_ = false;
    PlayerAnimState stroke_ = PlayerAnimState::idle;
    float timingError_ = 0.0f;
    std::optional<BallThrowPower> aimed_; // the zone the slider was set to for this ball
    bool bowled_ = false; // the bowl button was pressed for this ball
    double stillFor_ = 0.0; // seconds the ball in play has lain still
    bool leaving_ = false; // going home from an abandoned match
    int quickStep_ = 0; // choices made on the quick-match screen so far

    // Pacing
    std::string wanted_;
    double wantedSince_ = 0.0;
    double lastProgress_ = 0.0; // when a ball, a screen or a scene last came
    int lastScreen_ = -1;
    uint64_t lastScenes_ = 0;
    std::optional<double> quitAt_;
    bool done_ = false;
};
