#include "game/effects/Netting.h"

#include "engine/core/Mathf.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr const char* kTextureName = "netting/square";
// One mesh square of the picture; the cords take its left column and bottom row of pixels.
constexpr int kTile = 16, kCord = 2;
// Corners per metre along a panel: enough to round the bulge, few enough to cost nothing.
constexpr float kCornersPerMetre = 1.5f;

void installTexture() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Texture::addGenerator(kTextureName, [](const std::string&, engine::Texture& t) {
        const engine::Color cord = engine::Color::rgb8(228, 230, 224);
        engine::Bitmap img(kTile, kTile);
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x)
                if (x < kCord || y >= kTile - kCord) img.set(x, y, cord);
        t.wrapMode = engine::Texture::WrapMode::Repeat;
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}
} // namespace

std::shared_ptr<engine::Material> Netting::material() {
    static std::shared_ptr<engine::Material> made;
    if (made) return made;
    installTexture();
    made = std::make_shared<engine::Material>("netting");
    made->mainTexture = engine::Texture::named(kTextureName);
    made->transparent = true;
    made->doubleSided = true;
    return made;
}

float Netting::slack(float u, float v) { return std::sin(engine::Mathf::PI * u) * std::sin(engine::Mathf::PI * v); }

std::shared_ptr<engine::Mesh> Netting::panel(float width, float height, float cell) {
    auto mesh = std::make_shared<engine::Mesh>("netting panel");
    // Even counts, so that a corner sits in the middle, where the bulge is deepest.
    const auto corners = [](float length) {
        return 2 * std::max(1, static_cast<int>(std::ceil(length * kCornersPerMetre * 0.5f)));
    };
    const int columns = corners(width), rows = corners(height);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            const float x = (u - 0.5f) * width, y = (v - 0.5f) * height;
            mesh->vertices.push_back({{x, y, slack(u, v)}, {0, 0, 1}, {(x + width) / cell, (y + height) / cell}});
        }
    const auto at = [columns](int c, int r) { return static_cast<uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Clockwise seen from +z: the panel faces out of the net.
            mesh->indices.insert(mesh->indices.end(), {at(c, r), at(c, r + 1), at(c + 1, r + 1)});
            mesh->indices.insert(mesh->indices.end(), {at(c, r), at(c + 1, r + 1), at(c + 1, r)});
        }
    mesh->markChanged();
    return mesh;
}
