/*
 * Paints and sounds the title animation as a function of time: a ball flies into the stumps, the
 * lettering zooms in and the picture fades to black. TitleClip::clip bundles the painter and the
 * soundtrack into a VideoClip. A frame starts as a copy of the cached background, then takes
 * stumps, trail, ball and title in that order, later layers covering earlier ones. Picture and
 * sound read the same kHit and kTitleIn, so changing either moves both. The background and
 * soundtrack are built once and kept, while the lettering belongs to the clip and may be missing.
 */
#include "game/scenes/TitleClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthDsp.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

using engine::AudioClip;
using engine::Bitmap;
using engine::Color;
namespace Mathf = engine::Mathf;
using engine::Vector2;
using namespace TitleClip;

namespace {
constexpr float kHit = 1.5f; // the ball reaches the stumps
constexpr float kTitleIn = 1.7f; // the title starts to show
constexpr float kTitleFull = 2.7f;
// Must stay below kLength, since the fade divides by the gap between them.
constexpr float kFadeOut = 4.5f;
// Frame pixels with y growing downwards, so the top is the smaller number. The ball's path and the
// burst are offsets from these and move with them.
constexpr float kStumpsX = 548, kStumpsBase = 330, kStumpsTop = 228;

// Cubic ease-out, fast at first and slow at the end: 0.5 gives 0.875. Input outside 0 to 1 is
// clamped.
float ease(float t) {
    t = Mathf::Clamp01(t);
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

const Bitmap& background() {
    static const Bitmap bg = [] {
        Bitmap b(TitleClip::kWidth, TitleClip::kHeight);
        const Color centre = Color::rgb8(78, 158, 62), edge = Color::rgb8(22, 78, 30);
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                // Scaled distance from a point a little above the middle: it reaches 1 at 0.6 of
                // the width sideways or 0.8 of the height up or down, which makes the glow an
                // ellipse.
                float dx = (static_cast<float>(x) - static_cast<float>(b.width) * 0.5f) /
                           (static_cast<float>(b.width) * 0.6f),
                      dy = (static_cast<float>(y) - static_cast<float>(b.height) * 0.45f) /
                           (static_cast<float>(b.height) * 0.8f);
                Color c = Color::Lerp(centre, edge, std::sqrt(dx * dx + dy * dy));
                // Slanted mowing stripes 48 pixels wide: on row 0, pixels 0 to 47 are light and 48
                // to 95 dark, and each row down shifts the pattern half a pixel left.
                bool light = static_cast<int>((static_cast<float>(x) + static_cast<float>(y) * 0.5f) / 48.0f) % 2 == 0;
                float k = light ? 1.06f : 0.94f;
                b.set(x, y, {c.r * k, c.g * k, c.b * k, 1});
            }
        return b;
    }();
    return bg;
}

// Where the ball is at `t`: an arc into the stumps, then a bounce back off them.
Vector2 ballAt(float t) {
    if (t <= kHit) {
        float u = t / kHit;
        float x = Mathf::LerpUnclamped(-30.0f, kStumpsX - 16.0f, u);
        // The last term lifts the arc and is zero at both ends: halfway, y is 284 - 65 = 219, and
        // at the hit it is 268.
        float y = Mathf::LerpUnclamped(300.0f, kStumpsBase - 62.0f, u) - 260.0f * u * (1 - u);
        return {x, y};
    }
    float s = t - kHit;
    // At s = 0 this gives (532, 268), the same point the flight ends on, so the ball does not jump
    // at the hit. The squared term then pulls it down again.
    return {kStumpsX - 16.0f - 140.0f * s, kStumpsBase - 62.0f - 120.0f * s + 260.0f * s * s};
}

void paintBall(Bitmap& out, Vector2 p, float r, float spin, float alpha) {
    out.disc(p.x, p.y, r, {0.45f, 0.03f, 0.05f, alpha});
    out.disc(p.x - r * 0.08f, p.y - r * 0.08f, r * 0.88f, {0.78f, 0.09f, 0.11f, alpha});
    // The seam: a band of stitches across the ball, turning with the spin.
    float ca = std::cos(spin), sa = std::sin(spin);
    for (int i = -6; i <= 6; ++i) {
        float along = static_cast<float>(i) / 6.0f * r * 0.82f;
        // Bows the seam: the offset is 0.18 r in the middle and about 0.01 r at the ends, so it
        // reads as a curve on a round ball.
        float bend = 0.18f * r * (1 - (along / r) * (along / r) * 1.4f);
        out.disc(p.x + ca * along - sa * bend, p.y + sa * along + ca * bend, 1.1f, {0.98f, 0.93f, 0.85f, alpha * 0.9f});
    }
    out.disc(p.x - r * 0.35f, p.y - r * 0.4f, r * 0.25f, {1, 1, 1, alpha * 0.35f});
}

void paintStumps(Bitmap& out, float t) {
    const Color wood = Color::rgb8(238, 226, 188), dark = Color::rgb8(150, 130, 90);
    for (int i = -1; i <= 1; ++i) {
        int x = static_cast<int>(kStumpsX) + i * 17;
        out.fillRect(x - 4, static_cast<int>(kStumpsTop), x + 4, static_cast<int>(kStumpsBase), wood);
        out.fillRect(x + 2, static_cast<int>(kStumpsTop), x + 4, static_cast<int>(kStumpsBase), dark);
    }
    out.fillRect(static_cast<int>(kStumpsX) - 40, static_cast<int>(kStumpsBase), static_cast<int>(kStumpsX) + 40,
                 static_cast<int>(kStumpsBase) + 3, {0, 0, 0, 0.25f});
    // The bails sit on top until the ball arrives, then fly off and fade.
    for (int i = 0; i < 2; ++i) {
        float bx = kStumpsX - 17.0f + 17.0f * static_cast<float>(i), by = kStumpsTop - 4.0f;
        float alpha = 1.0f;
        if (t > kHit) {
            float s = t - kHit;
            // The left bail drifts left and the right one, faster, to the right. Both rise about
            // 40 pixels in 0.37 s before falling, and are fully faded 1.4 s after the hit.
            bx += (i == 0 ? -60.0f : 90.0f) * s;
            by += -220.0f * s + 300.0f * s * s;
            alpha = Mathf::Clamp01(1.0f - s / 1.4f);
        }
        out.fillRect(static_cast<int>(bx) - 1, static_cast<int>(by), static_cast<int>(bx) + 18,
                     static_cast<int>(by) + 4, {wood.r, wood.g, wood.b, alpha});
    }
    if (t > kHit && t < kHit + 0.8f) {
        float s = (t - kHit) / 0.8f;
        for (int i = 0; i < 10; ++i) {
            // Ten sparks 0.628 radians apart make about one full turn. They spread from the point
            // of contact to an ellipse of 60 by 40 pixels while shrinking and fading.
            float a = static_cast<float>(i) * 0.628f;
            out.disc(kStumpsX - 16 + std::cos(a) * 60 * s, kStumpsBase - 62 + std::sin(a) * 40 * s, 3.0f * (1 - s) + 1,
                     {1, 0.95f, 0.8f, 0.7f * (1 - s)});
        }
    }
}

// Draws `src` scaled by `scale` with its centre at (cx, cy), coloured by `tint`, brightened along
// a moving diagonal band at `shineX` (pixels of the frame; negative: none).
void paintScaled(Bitmap& out, const Bitmap& src, float cx, float cy, float scale, const Color& tint, float shineX) {
    const float w = static_cast<float>(src.width) * scale, h = static_cast<float>(src.height) * scale;
    // Clipped to the frame, because the title may be larger than it while zooming in.
    const int x0 = std::max(0, static_cast<int>(cx - w * 0.5f)),
              x1 = std::min(out.width, static_cast<int>(cx + w * 0.5f) + 1);
    const int y0 = std::max(0, static_cast<int>(cy - h * 0.5f)),
              y1 = std::min(out.height, static_cast<int>(cy + h * 0.5f) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Maps the centre of the frame's pixel back into the source, where whole numbers are
            // pixel centres; hence the two halves.
            float sx = (static_cast<float>(x) + 0.5f - (cx - w * 0.5f)) / scale - 0.5f,
                  sy = (static_cast<float>(y) + 0.5f - (cy - h * 0.5f)) / scale - 0.5f;
            // Floor, not a plain cast: -0.3 must become -1, or the blend weights at the left and
            // top edges would go negative.
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
            Color acc{0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                int px = ix + (k & 1), py = iy + (k >> 1);
                // Neighbours outside the source count as clear, which softens the outer edge.
                if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
                float wgt = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                Color c = src.get(px, py);
                // Colours are weighted by their alpha, so the hidden colour of clear pixels cannot
                // tint the edges of the letters. The sum is divided by the alpha again below,
                // which is why almost clear results are skipped first.
                acc = {acc.r + c.r * c.a * wgt, acc.g + c.g * c.a * wgt, acc.b + c.b * c.a * wgt, acc.a + c.a * wgt};
            }
            if (acc.a <= 0.002f) continue;
            Color c{acc.r / acc.a * tint.r, acc.g / acc.a * tint.g, acc.b / acc.a * tint.b, acc.a * tint.a};
            if (shineX >= 0) {
                // The band leans: its middle is at shineX - 0.4 y, so 100 rows down it lies 40
                // pixels further left. It fades out 26 pixels to either side.
                float band = std::fabs(static_cast<float>(x) - shineX + static_cast<float>(y) * 0.4f);
                float glow = Mathf::Clamp01(1.0f - band / 26.0f) * 0.6f;
                c = {c.r + (1 - c.r) * glow, c.g + (1 - c.g) * glow, c.b + (1 - c.b) * glow, c.a};
            }
            out.blend(x, y, c);
        }
}

// White and gold lettering on clear: "FINGER STRIKE" over a larger "CRICKET".
std::shared_ptr<Bitmap> letterTitle() {
    // Throws when the font library, the font or a surface fails; the clip's painter catches that
    // and goes on without a title.
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // Balances TTF_Init on each way out, exceptions included. The fonts are closed inside the
    // lambda, before this runs.
    struct Quit {
        ~Quit() { TTF_Quit(); }
    } quit;
    const std::string path = engine::TextRenderer::fontPath(true);
    auto line = [&](const char* text, int size, SDL_Color colour) {
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) throw std::runtime_error("cannot open " + path + ": " + TTF_GetError());
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text, colour);
        TTF_CloseFont(f);
        if (!s) throw std::runtime_error(TTF_GetError());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) throw std::runtime_error(SDL_GetError());
        Bitmap b(rgba->w, rgba->h);
        // Copied row by row, because a surface's pitch may be wider than its pixels.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&b.rgba[static_cast<size_t>(y) * static_cast<size_t>(b.width) * 4],
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                        static_cast<size_t>(b.width) * 4);
        SDL_FreeSurface(rgba);
        return b;
    };
    Bitmap top = line("FINGER STRIKE", 54, {255, 255, 255, 255});
    Bitmap bottom = line("CRICKET", 104, {255, 208, 50, 255});
    // The two lines overlap by 16 pixels to close the gap between them. They are blended in, so
    // the clear rows of the second do not wipe out the first.
    auto title = std::make_shared<Bitmap>(std::max(top.width, bottom.width), top.height + bottom.height - 16);
    auto place = [&](const Bitmap& b, int oy) {
        int ox = (title->width - b.width) / 2;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) title->blend(ox + x, oy + y, b.get(x, y));
    };
    place(top, 0);
    place(bottom, top.height - 16);
    return title;
}
} // namespace

// Redraws the whole frame from `seconds` alone, so frames may be asked for in any order or
// skipped. A null title leaves the lettering out.
void TitleClip::paintFrame(double seconds, Bitmap& out, const Bitmap* title) {
    const float t = static_cast<float>(seconds);
    const Bitmap& bg = background();
    if (out.width != bg.width || out.height != bg.height) out = Bitmap(bg.width, bg.height);
    std::memcpy(out.rgba.data(), bg.rgba.data(), bg.rgba.size());
    paintStumps(out, t);
    // A fading trail behind the ball shows its arc.
    for (int i = 6; i >= 1; --i) {
        // Steps from the oldest dot, 0.21 s back with radius 6, to the newest, 0.035 s back with
        // radius 11, so that newer dots cover older ones.
        float ti = t - 0.035f * static_cast<float>(i);
        if (ti < 0 || ti > kHit + 1.2f) continue;
        Vector2 p = ballAt(ti);
        out.disc(p.x, p.y, 12.0f - static_cast<float>(i), {1, 0.55f, 0.5f, 0.28f * (1 - static_cast<float>(i) / 7.0f)});
    }
    if (t < kHit + 1.2f) {
        float fade = t > kHit ? Mathf::Clamp01(1.0f - (t - kHit) / 1.2f) : 1.0f;
        paintBall(out, ballAt(t), 13.0f, t * 9.0f, fade);
    }
    if (title && t >= kTitleIn) {
        float u = ease((t - kTitleIn) / (kTitleFull - kTitleIn));
        // Only ever shrinks: a title too wide for the frame ends up with 30 pixels free on each
        // side.
        float fit = std::min(1.0f, (static_cast<float>(out.width) - 60.0f) / static_cast<float>(title->width));
        float scale = fit * Mathf::LerpUnclamped(1.5f, 1.0f, u);
        float shine =
            t > 3.0f && t < 3.8f ? (t - 3.0f) / 0.8f * (static_cast<float>(out.width) + 200.0f) - 100.0f : -1.0f;
        // The shadow is the same lettering in black, shifted by (4, 5), and has to be painted
        // before the title.
        paintScaled(out, *title, static_cast<float>(out.width) * 0.5f + 4, 128 + 5, scale, {0, 0, 0, 0.45f * u}, -1.0f);
        paintScaled(out, *title, static_cast<float>(out.width) * 0.5f, 128, scale, {1, 1, 1, u}, shine);
    }
    if (t > kFadeOut) {
        // Falls from 1 at kFadeOut to 0 at kLength. Only the three colour bytes are scaled; alpha
        // stays as it is.
        float k = 1.0f - Mathf::Clamp01((t - kFadeOut) / (kLength - kFadeOut));
        for (size_t i = 0; i < out.rgba.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                out.rgba[i + c] = static_cast<uint8_t>(static_cast<float>(out.rgba[i + c]) * k);
    }
}

// Synthesised on the first call as one channel and shared by later calls.
std::shared_ptr<const AudioClip> TitleClip::soundtrack() {
    static const std::shared_ptr<const AudioClip> clip = [] {
        using namespace engine::synth;
        const auto n = static_cast<size_t>(kLength * kRate);
        std::vector<float> s(n, 0.0f);
        Noise noise(1234);
        float lp = 0, crowd = 0;
        const float chord[] = {261.63f, 329.63f, 392.0f, 523.25f};
        for (size_t i = 0; i < n; ++i) {
            const float t = seconds(i);
            float v = 0;
            // The ball's whoosh: noise, brighter and louder as it nears.
            if (t < kHit) {
                float k = 0.02f + 0.25f * t / kHit;
                // A one-pole low-pass filter: the larger k grows, from 0.02 to 0.27, the more of
                // the high noise passes.
                lp += k * (noise() - lp);
                v += lp * 0.5f * (t / kHit);
            }
            // The crack on the stumps.
            if (t >= kHit) {
                float d = t - kHit;
                // Three decays make the knock: a burst of noise gone within hundredths of a
                // second, then a high and a lower tone that ring slightly longer.
                v += noise() * 0.8f * std::exp(-d / 0.012f);
                v += std::sin(2 * kPi * 1750.0f * d) * 0.35f * std::exp(-d / 0.05f);
                v += std::sin(2 * kPi * 420.0f * d) * 0.4f * std::exp(-d / 0.09f);
            }
            // A rising chord under the title.
            if (t >= kTitleIn) {
                float d = t - kTitleIn;
                // Swells over 0.4 s and dies away over the last 1.6 s, reaching zero at the end so
                // the sound does not stop with a click.
                float env = Mathf::Clamp01(d / 0.4f) * Mathf::Clamp01((kLength - t) / 1.6f);
                for (size_t k = 0; k < 4; ++k) {
                    float f = chord[k] * (1.0f + 0.003f * std::sin(2 * kPi * 5.0f * d + static_cast<float>(k)));
                    v += env * 0.1f * (std::sin(2 * kPi * f * d) + 0.3f * std::sin(4 * kPi * f * d));
                }
                crowd += 0.05f * (noise() - crowd);
                v += crowd * 0.9f * env * std::exp(-d / 1.5f);
            }
            s[i] = v;
        }
        // Scales the loudest sample to 85% of full range, so the layers above can be mixed freely
        // without overflowing 16 bits. The small floor avoids dividing by zero on silence.
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        std::vector<int16_t> pcm(n);
        for (size_t i = 0; i < n; ++i)
            pcm[i] = static_cast<int16_t>(std::lround(s[i] / std::max(peak, 1e-6f) * 0.85f * 32767.0f));
        return std::make_shared<const AudioClip>("title_clip", std::move(pcm), 1, kRate);
    }();
    return clip;
}

std::shared_ptr<const engine::VideoClip> TitleClip::clip() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->length = kLength;
    clip->width = kWidth;
    clip->height = kHeight;
    clip->sound = soundtrack();
    // The lettering is made on the first painted frame: headless, nothing paints and no font opens.
    struct Lettering {
        bool tried = false;
        std::shared_ptr<Bitmap> title;
    };
    // Held by shared pointer, so copies of this function share one lettering.
    clip->paintFrame = [lettering = std::make_shared<Lettering>()](double seconds, Bitmap& out) {
        if (!lettering->tried) {
            // Set before the attempt, so a failure is logged once and not retried on each frame.
            lettering->tried = true;
            try {
                lettering->title = letterTitle();
            } catch (const std::exception& e) {
                engine::Log::get("render")->error("the title clip shows no title: {}", e.what());
            }
        }
        paintFrame(seconds, out, lettering->title.get());
    };
    return clip;
}
