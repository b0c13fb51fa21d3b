/*
 * Steps a material through a list of textures on a timer; index_ may equal the list's size, which
 * is the step that restores the first.
 */
#include "game/effects/TextureSwitcher.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

void TextureSwitcher::Update() {
    if (stopped_ || !CrowdMat || crowd.empty()) return;
    since_ += engine::Time::deltaTime;
    if (since_ < DelayInSwitch) return;
    since_ = 0.0f;
    if (index_ < static_cast<int>(crowd.size())) {
        CrowdMat->mainTexture = crowd[static_cast<size_t>(index_++)];
    } else {
        CrowdMat->mainTexture = crowd.front();
        index_ = 0;
    }
}
