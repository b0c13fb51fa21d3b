#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/match/StrokeTypes.h"

#include <functional>
#include <vector>

// Reads the batting swipe on the object tagged "swipe": the finger goes down (swipeStart), comes
// up (endStart), and the direction and length of the movement pick the stroke, which goes to the
// match controller. One swipe per ball outside the tutorial. In the bowling modes swipes are
// ignored and the bowl button (onBowllerClick) bowls the ball instead.
class SwipeManager : public engine::Behaviour {
public:
    // Where the tutorial is, as far as swipes care: its lessons read swipes their own way.
    enum class TutorialPhase { OFF, LESSON, DONE };

    // What a swipe reaches in the match. The scene binds these to the match controller
    // (playBatsMan, doBowling), the HUD's bowling slider and the tutorial's state; an unbound
    // tutorial reads as OFF.
    struct Links {
        std::function<void(int)> playBatsMan;
        std::function<void(float)> doBowling;
        std::function<float()> bowlingSliderValue;
        std::function<TutorialPhase()> tutorialPhase;
    };

    // Swipes and the bowl button are accepted; set at each release (or bowling arm).
    bool canSwipe = false;
    // Pointer positions of the current swipe, reference pixels, y up; zero between swipes.
    engine::Vector3 initial;
    engine::Vector3 end;
    Links links;

    // Lifecycle
    void Awake() override; // listens to the swipe area on its own object, if there is one

    // Input: the swipe area's pointer down and up, and the bowl button
    void swipeStart(engine::Vector2 position);
    void endStart(engine::Vector2 position);
    void onBowllerClick();

    // The stroke a swipe from `from` to `to` picks in play.
    static PlayerAnimState strokeFor(engine::Vector3 from, engine::Vector3 to);
    // The strokes one swipe offers during a tutorial lesson, in the order they are tried.
    static std::vector<PlayerAnimState> lessonStrokesFor(engine::Vector3 from, engine::Vector3 to);

private:
    bool bowlingMode() const;
    TutorialPhase tutorialPhase() const;
    void play(PlayerAnimState stroke);
    bool pressed_ = false; // a press is held whose start is in `initial`
};
