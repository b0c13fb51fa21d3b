#pragma once
#include "engine/core/Behaviour.h"
#include "game/replay/LastBallTrace.h"

#include <vector>

namespace engine {
class GameObject;
class Graphic;
} // namespace engine
class Ball;

// "Replay last ball": keeps where the match ball went through each delivery and, when a panel
// between or after balls asks, shows that ball again on a ball and a camera of its own, first at
// full speed and then slowed down. The match stays frozen under a replay hold meanwhile and its
// ball, figures and random draws are never touched, so play goes on as if nobody had watched.
class LastBallReplay : public engine::Behaviour {
public:
    static inline LastBallReplay* instance = nullptr;
    static constexpr float slowRate = 0.25f; // the second showing, against real time
    static constexpr float settleSeconds = 1.5f; // a ball at rest this long has ended

    Ball* ball = nullptr; // the match ball it watches
    engine::GameObject* rig = nullptr; // the replay ball and camera, shown only while replaying
    engine::GameObject* replayBall = nullptr;
    engine::GameObject* replayCamera = nullptr;

    // Builds the rig beside the match under `parent` and watches `matchBall`.
    static LastBallReplay& build(engine::GameObject& parent, Ball& matchBall);

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override; // records the delivery in play, or moves the replay on

    // The panels' button: shows the last ball again (nothing when no ball has been bowled yet).
    void replayLastBall();
    bool replaying() const { return pass_ >= 0; }
    const LastBallTrace& lastBall() const { return trace_; }

private:
    void record();
    void advance();
    void showPanels(bool on);
    void finish();

    LastBallTrace trace_;
    bool recording_ = false, wasThrown_ = false;
    float restingFor_ = 0.0f;
    int pass_ = -1; // 0 full speed, 1 slowed; -1 not replaying
    float playhead_ = 0.0f;
    std::vector<engine::GameObject*> hiddenCards_; // panel parts hidden while the replay shows
    std::vector<engine::Graphic*> hiddenShades_;
};
