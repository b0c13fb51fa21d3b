/*
 * Paints the wheel's picture pixel by pixel for a given angle. Awake stores the direction and
 * distance of each pixel from the centre once, so paint only has to offset those directions by the
 * angle and look up the sector. LateUpdate compares the object's angle with the last one painted
 * and repaints only on a visible change. Awake must come before paint, which needs both the tables
 * and the texture.
 */
#include "game/bonus/WheelFace.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/image/Bitmap.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The legend's colours, sector by sector.
const std::array<engine::Color, 6> kSectors{
    engine::Color::rgb8(242, 183, 5),  engine::Color::rgb8(47, 128, 237), engine::Color::rgb8(39, 174, 96),
    engine::Color::rgb8(230, 126, 34), engine::Color::rgb8(142, 68, 173), engine::Color::rgb8(214, 40, 40),
};
const engine::Color kEdge = engine::Color::white();
const engine::Color kHub = engine::Color::rgb8(255, 213, 74);
} // namespace

void WheelFace::Awake() {
    face_ = std::make_shared<engine::Texture>("wheel/face");
    face_->wrapMode = engine::Texture::WrapMode::Clamp;
    const float c = static_cast<float>(size) * 0.5f;
    theta_.resize(static_cast<size_t>(size * size));
    radius_.resize(theta_.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, with y flipped so that up is positive; negating dx
            // makes angles grow to the left, counter-clockwise.
            const float dx = static_cast<float>(x) + 0.5f - c, up = c - (static_cast<float>(y) + 0.5f);
            const size_t i = static_cast<size_t>(y * size + x);
            theta_[i] = std::atan2(-dx, up) * engine::Mathf::Rad2Deg;
            radius_[i] = std::hypot(dx, up);
        }
}

void WheelFace::LateUpdate() {
    const float angle = transform().localEulerAngles().z;
    // The starting value of -1 is far enough from 0 that a wheel at rest still gets its first
    // painting.
    if (std::fabs(angle - painted_) > 0.05f) paint(angle);
}

void WheelFace::paint(float angle) {
    painted_ = angle;
    // Zero-filled, so pixels outside the rim, which the loop skips, stay transparent.
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
    const float outer = static_cast<float>(size) * 0.5f - 1.0f, hub = outer * 0.14f;
    for (size_t i = 0; i < theta_.size(); ++i) {
        const float r = radius_[i];
        if (r > outer) continue;
        // How many sectors the pixel lies past the pointer's one, against the turn.
        const float along = (angle - theta_[i]) / 60.0f;
        const float nearest = std::round(along);
        // C++ keeps the sign in a remainder, hence the added 6: at angle 0 a pixel at 120 degrees
        // gives -2, which becomes sector 4.
        const int k = ((static_cast<int>(nearest) % 6) + 6) % 6;
        // A sector's border lies 0.5 from its middle. Dividing 1.2 pixels by the radius keeps the
        // line equally wide all along: at r = 100 it starts at about 0.4885. The max avoids
        // dividing by a radius near zero.
        const bool edge = std::fabs(along - nearest) > 0.5f - 1.2f / std::max(r, 1.0f) * engine::Mathf::Rad2Deg / 60.0f;
        const engine::Color c = r < hub ? kHub : edge ? kEdge : kSectors[static_cast<size_t>(k)];
        // Softens the rim: alpha falls from full to half over the last half pixel.
        const float cover = std::clamp(outer - r + 0.5f, 0.0f, 1.0f);
        uint8_t* p = &rgba[i * 4];
        p[0] = engine::Bitmap::byte(c.r), p[1] = engine::Bitmap::byte(c.g), p[2] = engine::Bitmap::byte(c.b);
        p[3] = engine::Bitmap::byte(cover);
    }
    face_->setPixels(size, size, std::move(rgba));
    if (image) image->sprite = face_;
}
