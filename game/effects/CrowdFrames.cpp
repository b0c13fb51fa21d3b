#include "game/effects/CrowdFrames.h"

#include "engine/image/Texture.h"
#include "game/art/GameTextures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {
// The rows of the stadium picture between its roof edge and its facing wall hold the crowd.
constexpr int kRoofRows = 23, kWallRows = 24;
constexpr int kLifts[CrowdFrames::frameCount] = {0, 2, 1};
} // namespace

engine::Bitmap CrowdFrames::paint(int stadium, int lift) {
    engine::Bitmap img = GameTextures::stadium(stadium);
    const int top = kRoofRows, bottom = img.height - kWallRows;
    // Each spectator row moves up; the bottom rows repeat to fill the gap.
    for (int y = top; y < bottom; ++y) {
        const int from = std::min(y + lift, bottom - 1);
        for (int x = 0; x < img.width; ++x) img.set(x, y, img.get(x, from));
    }
    return img;
}

std::vector<std::shared_ptr<engine::Texture>> CrowdFrames::of(int stadium) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int f = 0; f < frameCount; ++f)
        out.push_back(engine::Texture::named("crowdframe/" + std::to_string(stadium) + "/" + std::to_string(f)));
    return out;
}

void CrowdFrames::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Texture::addGenerator("crowdframe/", [](const std::string& name, engine::Texture& t) {
        int stadium = 0, frame = 0;
        if (std::sscanf(name.c_str(), "crowdframe/%d/%d", &stadium, &frame) != 2 || frame < 0 || frame >= frameCount)
            throw std::runtime_error("texture '" + name + "': expected crowdframe/<stadium>/<frame 0-" +
                                     std::to_string(frameCount - 1) + ">");
        engine::Bitmap img = paint(stadium, kLifts[frame]);
        t.wrapMode = engine::Texture::WrapMode::Repeat; // the stands repeat the picture round the ground
        t.setPixels(img.width, img.height, std::move(img.rgba));
    });
}
