#include "game/record/BallBook.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/TuningNames.h"
#include "game/record/MatchRecords.h"

#include <algorithm>

namespace {
template <class E, std::size_t N>
std::string nameOf(const std::array<tuning::Names<E>, N>& names, E value) {
    for (const auto& [name, v] : names)
        if (v == value) return name;
    return std::to_string(static_cast<int>(value));
}

const char* className(BallHitCase c) {
    static const char* const names[] = {"RESET", "BEST", "BETTER", "GOOD", "AVG", "BAD", "WORSE"};
    const auto i = static_cast<size_t>(c);
    return i < std::size(names) ? names[i] : "RESET";
}
} // namespace

void BallBook::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void BallBook::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BallBook::LateUpdate() {
    const GameManager* gm = GameManager::instance;
    const MenuManger* mm = MenuManger::instancee;
    if (!gm || !gm->BallScript || finished_) return;
    if (!started_) {
        if (!gm->isGameRunning) return;
        started_ = true;
        match_ = {};
        match_.mode = mm ? MenuManger::name(mm->mode) : "";
        match_.batting = !GameManager::bowlingMode();
    }
    const bool flying = gm->BallScript->state == Ball::BallState::throww;
    if (flying && !wasFlying_) released(*gm);
    wasFlying_ = flying;
    if (open_) inFlight(*gm);
    if (mm && mm->state == MenuManger::MenuState::WIN) finish(*gm, "WIN");
    if (mm && mm->state == MenuManger::MenuState::LOST) finish(*gm, "LOST");
}

void BallBook::released(const GameManager& gm) {
    settle(gm);
    BallRecord b;
    b.over = gm.overno;
    b.ball = std::max(gm.ballno, 0);
    b.delivery = nameOf(tuning::kDeliveries, gm.BallScript->powerState);
    b.noBall = gm.flow.noBall(); // called as the ball is let go
    b.freeHit = gm.flow.freeHit();
    open_ = b;
    scoreBefore_ = gm.score;
    wicketsBefore_ = gm.wiketno;
    splashesBefore_ = gm.flow.splashes();
}

void BallBook::inFlight(const GameManager& gm) {
    BallRecord& b = *open_;
    const Ball& ball = *gm.BallScript;
    if (b.stroke.empty() && gm.BatScript && gm.BatScript->state != PlayerAnimState::idle) {
        b.stroke = nameOf(tuning::kStrokes, gm.BatScript->state);
        b.timing = ball.distance;
        b.hitClass = className(ball.casee);
    }
    if (ball.gotHit && !b.hit) {
        b.hit = true;
        b.hitClass = className(ball.casee);
        if (ball.rb) {
            const engine::Vector3 v = ball.rb->velocity();
            b.shot = BallRecord::Velocity{v.x, v.y, v.z};
        }
    }
    if (b.hit && ball.groundHit && !b.landing) {
        const engine::Vector3 p = ball.transform().position();
        b.landing = BallRecord::Point{p.x, p.z};
    }
    // How the ball ended, for the balls that end without a splash (a dead ball).
    if (const BallOutcome o = gm.flow.outcome(); ballEnded(o)) b.outcome = splashCode(o);
}

void BallBook::settle(const GameManager& gm) {
    if (!open_) return;
    BallRecord& b = *open_;
    // The splash's code when it showed this ball; else how the ball was seen to end.
    if (gm.flow.splashes() > splashesBefore_ && ballEnded(gm.flow.lastSplashed()))
        b.outcome = splashCode(gm.flow.lastSplashed());
    b.runs = gm.score - scoreBefore_;
    b.wicket = gm.wiketno > wicketsBefore_;
    b.wide = b.outcome == splashCode(BallOutcome::Wide);
    match_.balls.push_back(b);
    open_.reset();
}

void BallBook::finish(const GameManager& gm, const char* result) {
    settle(gm);
    finished_ = true;
    match_.overs = gm.maxOver;
    match_.target = gm.target;
    match_.result = result;
    match_.score = gm.score;
    match_.wickets = gm.wiketno;
    MatchRecords::add(match_);
}
