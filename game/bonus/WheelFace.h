#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Texture.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

// Draws the prize wheel as it stands: the controls cannot turn a picture, so the face is
// repainted whenever the wheel object's angle about its axis changes. Sector k, in the order of
// the prize draw, lies under the pointer while the wheel stands within 30 degrees of k x 60.
class WheelFace : public engine::Behaviour {
public:
    engine::Image* image = nullptr; // shows the face
    static constexpr int size = 256;

    void Awake() override;
    void LateUpdate() override;

    // The face at `angle`, for a picture of the wheel without a scene.
    void paint(float angle);
    const engine::Texture& texture() const { return *face_; }

private:
    std::shared_ptr<engine::Texture> face_;
    std::vector<float> theta_, radius_; // per pixel: degrees counter-clockwise from up, pixels
    float painted_ = -1.0f; // the angle last painted; none yet
};
