/*
 * Steps a material's texture offset through the frames that AnimationsUVLoader computed from
 * sheet. Awake loads the sheet so that Start can fetch the details; Update then paces the frames,
 * and step shows one, checks for an end or a marked frame, and only then advances. playType is
 * both the mode and the running state, so stopping or pausing overwrites the mode that was
 * playing.
 */
#include "game/effects/AnimationManager.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

void AnimationManager::Awake() {
    instance = this;
    AnimationsUVLoader::instance().load(sheet);
}

void AnimationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AnimationManager::Start() {
    if (isReadyToPlay) PlayAnimation(animationType, playType, playDelay);
}

int AnimationManager::GetFrameCount(AnimationType type) const {
    const AnimationDetails* d = AnimationsUVLoader::instance().get(type);
    return d ? static_cast<int>(d->uv.size()) : 0;
}

void AnimationManager::PlayAnimation(AnimationType type, PlayType play, float delay) {
    playDelay = delay;
    // The delay is already stored, so a repeated call changes the speed without restarting the
    // frames. Start passes the current type and gets through only because isReadyToPlay is set.
    if (type == animationType && !isReadyToPlay) return;
    playType = play;
    animationType = type;
    animationDetails = AnimationsUVLoader::instance().get(type);
    animationFrameIndex = 0;
    pauseAtFrame_num = stopAtFrame_num = -1;
    circled_ = false;
    time = 0.0f;
    showFrame(0);
}

void AnimationManager::StopAnimation() {
    playType = PlayType::STOP;
    animationFrameIndex = 0;
    showFrame(0);
}

void AnimationManager::showFrame(int index) {
    if (!material || !animationDetails || animationDetails->uv.empty()) return;
    material->mainTextureOffset = animationDetails->uv[static_cast<size_t>(index)];
    material->mainTextureScale = {animationDetails->size_x, animationDetails->size_y};
}

void AnimationManager::Update() {
    if (playType == PlayType::PAUSE || playType == PlayType::STOP || !animationDetails) return;
    if (playDelay != -1.0f) {
        time += engine::Time::deltaTime;
        if (time <= playDelay) return;
        // Time beyond the delay is dropped, so at most one frame advances per Update.
        time = 0.0f;
    }
    step();
}

void AnimationManager::step() {
    const int frames = static_cast<int>(animationDetails->uv.size());
    if (frames == 0) return;
    showFrame(animationFrameIndex);
    // circled_ is set only at the wrap, so frame 0 of the first pass does not stop: four frames
    // show as 0, 1, 2, 3, 0.
    if (circled_ && animationFrameIndex == 0) { // round once and back at the start
        playType = PlayType::STOP;
        circled_ = false;
        return;
    }
    if (animationFrameIndex == pauseAtFrame_num) {
        playType = PlayType::PAUSE;
        return;
    }
    if (animationFrameIndex == stopAtFrame_num) {
        StopAnimation();
        return;
    }
    if (++animationFrameIndex < frames) return;
    switch (playType) {
    case PlayType::PLAYLOOP: animationFrameIndex = 0; break;
    case PlayType::PLAYONCE:
        playType = PlayType::STOP;
        animationFrameIndex = frames - 1;
        break;
    case PlayType::PLAYONCE_CIRCLE:
        animationFrameIndex = 0;
        circled_ = true;
        break;
    default: animationFrameIndex = frames - 1; break; // FRAME holds the last
    }
}
