/*
 * Draws the menu icons in code and copies kit pictures from the team data, filling textures that
 * are asked for by name. Two name prefixes lead to the painters: an icon is drawn into a square
 * Bitmap and then published to the texture, while a kit is looked up in the live MenuManger's team
 * list at the moment of painting. A name that fits no icon or no team with a kit raises
 * std::invalid_argument.
 */
#include "game/menu/MenuTextures.h"

#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"
#include "game/core/MenuManger.h"
#include "game/menu/MessageArgs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;

namespace {
// The shapes below use fixed pixel coordinates made for this size, so changing it alone would crop
// them or push them off centre.
constexpr int kIconSize = 128;
const Color kInk = Color::white();
const Color kStrike = Color::rgb8(235, 64, 52);

// Coverage of a round-ended stroke from a to b of half-width w at the pixel centre (px, py).
float segmentCover(float px, float py, float ax, float ay, float bx, float by, float w) {
    const float vx = bx - ax, vy = by - ay;
    // The pixel's projection onto the stroke, held to 0..1 so that past an end the distance runs
    // to the end point, which rounds it. The two points must differ, or this divides by zero.
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float d = std::hypot(px - (ax + t * vx), py - (ay + t * vy));
    // Gives an edge one pixel soft: with w = 4, a distance of 3.5 has cover 1, 4 has 0.5 and 4.5
    // has 0.
    return std::clamp(w - d + 0.5f, 0.0f, 1.0f);
}

void line(Bitmap& img, float ax, float ay, float bx, float by, float width, const Color& c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (float cover = segmentCover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, ax, ay, bx, by,
                                           width * 0.5f);
                cover > 0)
                img.blend(x, y, c, cover);
}

// A ring segment opening to the right, between -halfAngle and +halfAngle (radians).
void arc(Bitmap& img, float cx, float cy, float r, float width, float halfAngle, const Color& c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // Drops the left half first, then what lies outside the angle; 0.9 radians keeps about
            // 52 degrees above and below the axis.
            if (dx <= 0 || std::fabs(std::atan2(dy, dx)) > halfAngle) continue;
            // Measured from the ring's centre line: r = 20 and width 8 give full cover from 16.5
            // to 23.5.
            const float cover = std::clamp(width * 0.5f - std::fabs(std::hypot(dx, dy) - r) + 0.5f, 0.0f, 1.0f);
            if (cover > 0) img.blend(x, y, c, cover);
        }
}

void speaker(Bitmap& img) {
    img.fillRect(22, 48, 46, 80, kInk);
    img.triangle(40, 64, 72, 24, 72, 104, kInk);
    img.fillRect(40, 48, 56, 80, kInk);
}

void strike(Bitmap& img) { line(img, 24, 24, 104, 104, 12, kStrike); }

Bitmap soundIcon(bool on) {
    Bitmap img(kIconSize, kIconSize);
    speaker(img);
    if (on) {
        arc(img, 70, 64, 20, 8, 0.9f, kInk);
        arc(img, 70, 64, 38, 8, 0.9f, kInk);
    } else {
        strike(img);
    }
    return img;
}

Bitmap musicIcon(bool on) {
    Bitmap img(kIconSize, kIconSize);
    img.disc(40, 92, 15, kInk);
    img.disc(90, 82, 15, kInk);
    line(img, 53, 92, 53, 28, 8, kInk);
    line(img, 103, 82, 103, 18, 8, kInk);
    line(img, 53, 30, 103, 20, 14, kInk);
    if (!on) strike(img);
    return img;
}

Bitmap coinIcon() {
    Bitmap img(kIconSize, kIconSize);
    img.disc(64, 64, 58, Color::rgb8(184, 124, 18));
    img.disc(64, 64, 48, Color::rgb8(250, 196, 48));
    img.fillRect(58, 36, 70, 92, Color::rgb8(184, 124, 18));
    return img;
}

void publish(engine::Texture& t, const Bitmap& img) {
    // Clamping keeps the opposite edge from bleeding in when the icon is filtered.
    t.wrapMode = engine::Texture::WrapMode::Clamp;
    t.setPixels(img.width, img.height, img.rgba);
}

// "kits/<n>" is the body and "kits/0<n>" the shirt of team n's home kit.
void paintKit(const std::string& name, engine::Texture& t) {
    const std::string rest = name.substr(std::string("kits/").size());
    // The 0 marks a shirt only when something follows it: "kits/0" is team 0's body, "kits/00" its
    // shirt and "kits/10" team 10's body.
    const bool shirt = rest.size() > 1 && rest[0] == '0';
    const auto team = MessageArgs::decimal(shirt ? rest.substr(1) : rest);
    const MenuManger* mm = MenuManger::instancee;
    // The order matters: the manager and the range are tested before the list is indexed.
    if (!team || !mm || *team < 0 || *team >= static_cast<int>(mm->tempList.size()) ||
        mm->tempList[static_cast<size_t>(*team)].kits.empty())
        throw std::invalid_argument("'" + name + "' names no team with a kit");
    const KIT& kit = mm->tempList[static_cast<size_t>(*team)].kits.front();
    auto source = engine::Texture::named(shirt ? kit.kit : kit.dress);
    t.wrapMode = source->wrapMode;
    t.setPixels(source->width(), source->height(), source->pixels());
}
} // namespace

void MenuTextures::install() {
    engine::Texture::addGenerator("icon/", [](const std::string& name, engine::Texture& t) {
        const std::string icon = name.substr(std::string("icon/").size());
        if (icon == "sound_on")
            publish(t, soundIcon(true));
        else if (icon == "sound_off")
            publish(t, soundIcon(false));
        else if (icon == "music_on")
            publish(t, musicIcon(true));
        else if (icon == "music_off")
            publish(t, musicIcon(false));
        else if (icon == "coin")
            publish(t, coinIcon());
        else
            throw std::invalid_argument("no menu icon '" + icon + "'");
    });
    engine::Texture::addGenerator("kits/", paintKit);
}
