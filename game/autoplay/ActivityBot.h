#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/autoplay/BotRandom.h"

#include <cstdint>
#include <optional>

class GamePlayManager;

// A player made of code for the warm-up (--autoplay with --match activity:N). It plays through
// the pointer only: on the running tasks it holds a thumb on the touch area and steers the
// on-screen stick towards the task's goal (the finish line, the ball), round the cones on the
// way; on the throw it taps the bar's button when the pin is in the hard-throw zone. At the
// card it prints the result and ends the run a second later. A run that makes no progress for
// two minutes is reported and ended. The object outlives scene loads.
class ActivityBot : public engine::Behaviour {
public:
    static inline ActivityBot* instance = nullptr;

    // The bot on an object of its own that survives scene loads.
    static ActivityBot& install(uint64_t seed);

    // Lifecycle
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Where the thumb goes, from the thumb's resting point, to run along `way` (ground
    // direction) when the camera looks along `heading`; `reach` is the stick's radius.
    static engine::Vector2 thumbFor(engine::Vector3 way, engine::Vector3 heading, float reach);
    // The ground point to make for: the goal, or beside the first cone that stands in the way.
    static engine::Vector3 aimPoint(engine::Vector3 from, engine::Vector3 goal,
                                    const std::vector<engine::Vector3>& cones);

private:
    void steer(GamePlayManager& gp);
    void throwAtTheBar(GamePlayManager& gp);
    void lift();
    void noteProgress();

    BotRandom rng_{0};
    bool thumbDown_ = false;
    int tappedTask_ = -1;
    std::optional<float> tapAt_; // the pin reading the bot waits for
    bool tapUpNext_ = false;
    engine::Vector2 tapPoint_;
    std::optional<double> quitAt_;
    int lastTask_ = -2;
    double progressAt_ = 0.0;
};
