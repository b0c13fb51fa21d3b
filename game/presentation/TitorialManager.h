#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class GameObject;
}

// The four-stroke lesson of a tutorial match. The delivery and stroke code read `state` to freeze
// a delivery after it pitches, to accept the expected swipe and to move the lesson on; this
// component draws the hand and arrow showing the swipe to make while play is frozen, drives the
// HUD's progress bar and ends the lesson with the completion caption.
class TitorialManager : public engine::Behaviour {
public:
    enum class TitiralState : int32_t {
        OFF = 0,
        ON,
        TAP,
        SWEEP,
        PULL,
        COVER,
        CUT,
        DRIVE,
        STRAIGHT,
        HELICOPTER,
        UPPERCUT,
        LEGMIDWICKET,
        DONE = 12,
    };

    static inline TitorialManager* instance = nullptr;

    TitiralState state = TitiralState::OFF;
    // Taken from the HUD at start: the caption, the hand (ten pictures as children 0 to 9) and the
    // arrows (four children 0 to 3).
    engine::GameObject* titorialText = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* arrow = nullptr;

    // Lifecycle
    void Awake() override; // the first manager becomes the instance; a second removes itself
    void Start() override;
    void Update() override;
    void LateUpdate() override; // after the release event, so the lesson's hiding never flickers
    void OnDestroy() override;

    // Clears the caption; in DONE shows the completion caption and restarts the match 2 s later.
    void setText();
    // Ends the lesson: tutorial off and stored as played, clock running, the next ball bowled.
    void restart();

private:
    void setCaption(const char* text, bool background);
    void showGuidance(int handIndex, int arrowIndex);
};
