#pragma once
#include "engine/core/Behaviour.h"
#include "game/effects/AnimationsUVLoader.h"

#include <memory>

namespace engine {
struct Material;
}

// Plays a sprite-sheet animation on a material by moving its texture offset frame by frame:
// once, once and back to the first frame, in a loop, or held; it can pause or stop at a frame.
class AnimationManager : public engine::Behaviour {
public:
    enum class PlayType { PLAYONCE_CIRCLE = 0, PLAYONCE = 1, PLAYLOOP = 2, FRAME = 3, PAUSE = 4, STOP = 5 };
    using AnimationType = AnimationsUVLoader::AnimationType;

    static inline AnimationManager* instance = nullptr;

    std::shared_ptr<engine::Material> material;
    const AnimationDetails* animationDetails = nullptr;
    PlayType playType = PlayType::STOP;
    float playDelay = -1.0f; // seconds between frames; -1: every frame
    bool isReadyToPlay = false;
    float time = 0.0f;
    int animationFrameIndex = 0;
    int pauseAtFrame_num = -1, stopAtFrame_num = -1;
    AnimationsUVLoader::Sheet sheet; // no_of_frames, startX/Y, frame and texture sizes
    AnimationType animationType = AnimationType::NONE;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void PlayAnimation(AnimationType type, PlayType play, float delay);
    void PauseAnimation() { playType = PlayType::PAUSE; }
    void StopAnimation();
    void PauseAniamtionAtFrame(int n) { pauseAtFrame_num = n; }
    void SetAnimPlayState(PlayType play) { playType = play; }
    PlayType GetAnimPlayState() const { return playType; }
    AnimationType GetAnimationType() const { return animationType; }
    int GetFrameCount(AnimationType type) const;

private:
    void showFrame(int index);
    void step();
    bool circled_ = false; // PLAYONCE_CIRCLE: has been round once
};
