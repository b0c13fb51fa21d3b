#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
struct Material;
class Texture;
} // namespace engine

// The crowd's pictures in turn on the crowd material, one every `DelayInSwitch` seconds, so the
// stands seem to move. After the last picture the first comes back and the count starts again,
// which shows the first one for two steps a cycle.
class TextureSwitcher : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Texture>> crowd;
    std::shared_ptr<engine::Material> CrowdMat;
    float DelayInSwitch = 0.5f;

    void Update() override;
    void StopCrowd() { stopped_ = true; }

private:
    float since_ = 0.0f;
    int index_ = 0;
    bool stopped_ = false;
};
