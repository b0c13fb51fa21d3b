#include "game/match/SwipeManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/SwipeArea.h"
#include "game/core/MenuManger.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

void SwipeManager::Awake() {
    if (auto* area = gameObject().GetComponent<engine::SwipeArea>()) {
        area->onPointerDown.push_back([this](Vector2 p) { swipeStart(p); });
        area->onPointerUp.push_back([this](Vector2 p) { endStart(p); });
    }
}

void SwipeManager::swipeStart(Vector2 position) {
    if (bowlingMode()) return;
    // Kept even before the release: a finger that goes down during the run-up and comes up while
    // the ball flies is a real swipe, and its start must not be read as (0, 0).
    initial = Vector3(position.x, position.y, 0.0f);
    pressed_ = true;
}

void SwipeManager::endStart(Vector2 position) {
    const bool pressed = std::exchange(pressed_, false);
    if (bowlingMode() || !canSwipe || !pressed) return;
    end = Vector3(position.x, position.y, 0.0f);

    const TutorialPhase phase = tutorialPhase();
    if (phase == TutorialPhase::LESSON) {
        // A lesson accepts only its own stroke, so every stroke the swipe could mean is offered.
        for (PlayerAnimState stroke : lessonStrokesFor(initial, end)) play(stroke);
    } else {
        play(strokeFor(initial, end));
    }

    initial = Vector3();
    end = Vector3();
    if (phase == TutorialPhase::OFF) canSwipe = false;
}

void SwipeManager::onBowllerClick() {
    if (!bowlingMode() || !canSwipe) return;
    canSwipe = false;
    const float value = links.bowlingSliderValue ? links.bowlingSliderValue() : 0.0f;
    if (!links.doBowling) {
        engine::Log::get("match")->error("bowl button pressed with no bowler bound to the swipe manager");
        return;
    }
    links.doBowling(value);
}

PlayerAnimState SwipeManager::strokeFor(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    // Written against the end point as the game always has; positions are never negative, so
    // this is the same as a downward swipe.
    const bool downwards = to.y - std::abs(from.y) < 0.0f;
    if (d.magnitude() <= 100.0f) return PlayerAnimState::straight;
    if (std::abs(d.y) <= 100.0f && d.x >= 800.0f) return PlayerAnimState::hock;
    if (std::abs(d.y) < 100.0f && d.x > 0.0f) return PlayerAnimState::pull;
    if (std::abs(d.y) < 100.0f && d.x < 0.0f) return PlayerAnimState::cover;
    if (std::abs(d.x) < 100.0f && d.y > 0.0f) return PlayerAnimState::reverse;
    if (std::abs(d.x) < 100.0f && downwards) return PlayerAnimState::flick;
    if (d.x > 0.0f && d.y > 0.0f) return PlayerAnimState::sweep;
    if (d.x > 0.0f && downwards) return PlayerAnimState::drive;
    if (d.x < 0.0f && d.y > 0.0f) return PlayerAnimState::uper;
    return PlayerAnimState::cut; // the rest: left and down
}

std::vector<PlayerAnimState> SwipeManager::lessonStrokesFor(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    std::vector<PlayerAnimState> out;
    if (d.x > 0.0f && d.y > -10.0f) out.push_back(PlayerAnimState::sweep);
    if (d.x < -10.0f && d.y > 0.0f) out.push_back(PlayerAnimState::uper);
    if (d.x < 0.0f && d.y < 0.0f) out.push_back(PlayerAnimState::cut);
    if (d.x > 0.0f && to.y - std::abs(from.y) < 0.0f) out.push_back(PlayerAnimState::drive);
    return out;
}

bool SwipeManager::bowlingMode() const {
    if (!MenuManger::instancee) return false;
    const auto mode = MenuManger::instancee->mode;
    return mode == MenuManger::GAMEMODE::LEVELS_BALL || mode == MenuManger::GAMEMODE::BOWLING;
}

SwipeManager::TutorialPhase SwipeManager::tutorialPhase() const {
    return links.tutorialPhase ? links.tutorialPhase() : TutorialPhase::OFF;
}

void SwipeManager::play(PlayerAnimState stroke) {
    engine::Log::get("match")->debug("swipe plays stroke {}", static_cast<int>(stroke));
    if (links.playBatsMan) links.playBatsMan(static_cast<int>(stroke));
}
