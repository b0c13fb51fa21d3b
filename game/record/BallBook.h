#pragma once
#include "engine/core/Behaviour.h"
#include "game/record/MatchRecord.h"

#include <optional>

class GameManager;

// Keeps the ball-by-ball record of the match in the match scene. It only watches: the release, the
// swing, the bat's contact, the first bounce and the board; a ball is written up when the next one
// is released or the match reaches its result, once its runs are on the board. The finished match
// goes to the record book. It draws nothing random and changes nothing, so a match plays the same
// with it as without it.
class BallBook : public engine::Behaviour {
public:
    static inline BallBook* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The match so far; its balls include the one under way once it has ended.
    const MatchRecord& match() const { return match_; }

private:
    void released(const GameManager& gm);
    void inFlight(const GameManager& gm);
    void settle(const GameManager& gm);
    void finish(const GameManager& gm, const char* result);

    MatchRecord match_;
    std::optional<BallRecord> open_; // the ball under way
    int scoreBefore_ = 0, wicketsBefore_ = 0, splashesBefore_ = 0;
    bool wasFlying_ = false, started_ = false, finished_ = false;
};
