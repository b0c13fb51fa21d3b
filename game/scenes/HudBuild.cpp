/*
 * Paints the HUD's pictures in code and connects the HUD's widgets to the game. wire() registers
 * paint() for texture names starting with "hud/"; paint() picks the drawing function for a name
 * and hands its pixels to the texture. The rest of wire() finds objects by their path under the
 * HUD panel, adds components, fills their pointers and appends click handlers. bowl() and
 * openBats() look up what they act on at the press instead of keeping pointers. Since components
 * and handlers are added and not replaced, a second wire() on the same panel would double them.
 */
#include "game/scenes/HudBuild.h"
#include "game/effects/EffectsBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MenuManger.h"
#include "game/match/Loft.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/LiveScoreStrip.h"
#include "game/presentation/TutorialListiner.h"
#include "game/presentation/UI2DTextTypeWriter.h"
#include "game/scenes/PanelLookup.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

using engine::Bitmap;
using engine::Color;
using engine::GameObject;

namespace {
// ---- Pictures of the HUD ("hud/<name>"), white on clear so the layout tints them.

constexpr int kIcon = 128;
const Color kInk = Color::white();
// Black at 45 per cent opacity, drawn slightly shifted under the hand and the arrows before their
// own colour goes on top.
const Color kShade{0, 0, 0, 0.45f};

// Share of the pixel centred on (px, py) that the stroke covers, from 0 to 1, falling off over one
// pixel to soften the edge. With halfWidth 10, a centre 9.5 from the segment gives 1, one at 10
// gives 0.5 and one at 10.5 gives 0. The two ends must differ, as the squared length is a divisor.
float segmentCover(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
    const float vx = bx - ax, vy = by - ay;
    // Place of the nearest point along the segment, 0 at a and 1 at b. Holding it to that range
    // measures pixels beyond an end from the end itself, which makes the ends round.
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::clamp(halfWidth - std::hypot(px - (ax + t * vx), py - (ay + t * vy)) + 0.5f, 0.0f, 1.0f);
}

// A round-ended stroke from a to b.
void line(Bitmap& img, float ax, float ay, float bx, float by, float width, const Color& c) {
    // The box reaches a full width past both ends, though the stroke needs half a width and half a
    // pixel. Cutting it to the bitmap keeps blend() on real pixels when a stroke runs near the
    // border.
    const int x0 = std::max(0, static_cast<int>(std::min(ax, bx) - width)),
              x1 = std::min(img.width - 1, static_cast<int>(std::max(ax, bx) + width));
    const int y0 = std::max(0, static_cast<int>(std::min(ay, by) - width)),
              y1 = std::min(img.height - 1, static_cast<int>(std::max(ay, by) + width));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (float cover = segmentCover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, ax, ay, bx, by,
                                           width * 0.5f);
                cover > 0)
                img.blend(x, y, c, cover);
}

Bitmap pauseIcon() {
    Bitmap img(kIcon, kIcon);
    img.fillRect(30, 22, 54, 106, kInk);
    img.fillRect(74, 22, 98, 106, kInk);
    return img;
}

Bitmap closeIcon() {
    Bitmap img(kIcon, kIcon);
    line(img, 28, 28, 100, 100, 20, kInk);
    line(img, 100, 28, 28, 100, 20, kInk);
    return img;
}

Bitmap roundIcon() {
    Bitmap img(kIcon, kIcon);
    // Radius 62 in a 128 pixel square leaves two clear pixels at each side, so the edge is not cut
    // off.
    img.disc(64, 64, 62, kInk);
    return img;
}

// The bowling slider's handle: a wedge pointing down at the delivery.
Bitmap markerIcon() {
    Bitmap img(112, 72);
    img.triangle(4, 4, 108, 4, 56, 68, kInk);
    return img;
}

// A ball climbing away on a high curve.
Bitmap loftIcon() {
    Bitmap img(kIcon, kIcon);
    float px = 30, py = 104;
    for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        // Rows count downwards, so climbing means a smaller y. The curve flattens as it rises:
        // halfway, at t = 0.5, it is at (65, 39.5), and it ends level at (100, 18).
        const float x = 30 + 70 * t, y = 104 - 86 * (2 * t - t * t);
        // Each piece starts where the last one ended, and the round stroke ends hide the joints.
        line(img, px, py, x, y, 9, kInk);
        px = x, py = y;
    }
    img.triangle(100, 8, 82, 30, 114, 34, kInk);
    img.disc(30, 104, 18, kInk);
    return img;
}

Bitmap videoIcon() {
    Bitmap img(kIcon, kIcon);
    img.fillRect(10, 34, 86, 94, kInk);
    img.triangle(90, 64, 120, 36, 120, 92, kInk);
    return img;
}

Bitmap batIcon() {
    Bitmap img(kIcon, kIcon);
    img.fillRect(58, 6, 70, 48, kInk);
    img.fillRect(44, 44, 84, 112, kInk);
    // Radius 20 about x = 64 spans 44 to 84, just the blade's width, so the foot is rounded
    // without a step.
    img.disc(64, 110, 20, kInk);
    return img;
}

// A hand pointing up; the fingertip is at the top centre of the picture.
Bitmap handIcon() {
    Bitmap img(kIcon, kIcon);
    // Two passes of the same shape: first the shade, moved 4 pixels right and down, then the ink
    // in place. Swapping them would lay the shade over the hand.
    for (const auto& [dx, c] : {std::pair{4.0f, kShade}, std::pair{0.0f, kInk}}) {
        line(img, 64 + dx, 14 + dx, 64 + dx, 70 + dx, 22, c);
        img.fillRect(static_cast<int>(36 + dx), static_cast<int>(66 + dx), static_cast<int>(96 + dx),
                     static_cast<int>(110 + dx), c);
        for (float k : {44.0f, 84.0f}) img.disc(k + dx, 72 + dx, 11, c);
        img.disc(64 + dx, 104 + dx, 24, c);
    }
    return img;
}

// Arrow k shows swipe k of the lesson: 0 right and up, 1 left and up, 2 left and down, 3 right
// and down (screen directions; pictures are stored top row first).
Bitmap arrowIcon(int k) {
    constexpr int size = 256;
    constexpr float lo = 30, hi = size - 30;
    const bool right = k == 0 || k == 3, up = k == 0 || k == 1;
    // Tail (tx, ty) and head (hx, hy) sit in opposite corners. For k = 0 the tail is at (30, 226)
    // and the head at (226, 30), which is up because rows count from the top.
    const float tx = right ? lo : hi, ty = up ? hi : lo, hx = right ? hi : lo, hy = up ? lo : hi;
    const float dx = (hx - tx) / std::hypot(hx - tx, hy - ty), dy = (hy - ty) / std::hypot(hx - tx, hy - ty);
    const Color yellow = Color::rgb8(255, 214, 0);
    Bitmap img(size, size);
    // The shaft stops 56 pixels short of the tip, where the head's base lies. For k = 0 that is
    // about (186, 70).
    const float bx = hx - dx * 56, by = hy - dy * 56;
    for (const auto& [o, c] : {std::pair{5.0f, kShade}, std::pair{0.0f, yellow}}) {
        line(img, tx + o, ty + o, bx + o, by + o, 26, c);
        // The base corners lie 44 pixels to either side of the shaft's end, along the direction
        // (-dy, dx) at right angles to the arrow.
        img.triangle(hx + o, hy + o, bx - dy * 44 + o, by + dx * 44 + o, bx + dy * 44 + o, by - dx * 44 + o, c);
    }
    return img;
}

// Fills a texture from its full name: "hud/arrow2" becomes "arrow2" and draws arrowIcon(2). A name
// without a picture throws, so a typing mistake in a layout does not pass silently.
void paint(const std::string& name, engine::Texture& t) {
    const std::string what = name.substr(std::string("hud/").size());
    Bitmap img;
    if (what == "pause")
        img = pauseIcon();
    else if (what == "close")
        img = closeIcon();
    else if (what == "round")
        img = roundIcon();
    else if (what == "marker")
        img = markerIcon();
    else if (what == "loft")
        img = loftIcon();
    else if (what == "video")
        img = videoIcon();
    else if (what == "bat")
        img = batIcon();
    else if (what == "hand")
        img = handIcon();
    else if (what.size() == 6 && what.rfind("arrow", 0) == 0 && what[5] >= '0' && what[5] <= '3')
        img = arrowIcon(what[5] - '0');
    else
        throw std::invalid_argument("no HUD picture '" + name + "'");
    t.wrapMode = engine::Texture::WrapMode::Clamp;
    t.setPixels(img.width, img.height, std::move(img.rgba));
}

// ---- Wiring

using PanelLookup::at;
using PanelLookup::get;

// Appends to the button's handlers, so those added earlier still run. The path is relative to the
// HUD panel.
void onClick(GameObject& hud, const std::string& path, std::function<void()> fn) {
    get<engine::Button>(hud, path)->onClick.push_back(std::move(fn));
}

Loft* wireLoft(GameObject& hud) {
    GameObject& button = at(hud, "loftButton");
    auto* loft = button.AddComponent<Loft>();
    loft->loftButton = get<engine::Button>(hud, "loftButton");
    loft->loftCounter = get<engine::Text>(hud, "loftButton/notificationBG/loftCounter");
    loft->notificationBG = &at(hud, "loftButton/notificationBG");
    loft->watchAdBG = &at(hud, "loftButton/watchAdBG");
    loft->watchAdPanel = &at(hud, "watchAdPanel");
    // The button, the offer and the component all live on the menu canvas: one lifetime.
    loft->loftButton->onClick.push_back([loft] { loft->PresedLoftButton(); });
    onClick(hud, "watchAdPanel/Card/WatchButton", [loft] { loft->WatchAd(); });
    onClick(hud, "watchAdPanel/Card/NoThanks", [loft] { loft->CloseOffer(); });
    return loft;
}

// The bowl button lives on the menu canvas and the swipe reader in the match: found at the press.
void bowl() {
    // Either the tagged object or its component may be absent, for instance when no match is
    // loaded; both cases end in the warning below.
    GameObject* swipe = GameObject::FindWithTag(MatchTags::Swipe);
    auto* manager = swipe ? swipe->GetComponent<SwipeManager>() : nullptr;
    if (!manager) {
        engine::Log::get("hud")->warn("bowl pressed with no swipe reader in the scene");
        return;
    }
    manager->onBowllerClick();
}

// The bat panel opens over the match, which waits until the panel lets it go.
void openBats() {
    MenuManger* mm = MenuManger::instancee;
    GameObject* panel = mm ? mm->ItemSelectionPanel : nullptr;
    // A panel without children has no content. Leaving here, before the hold, keeps the match from
    // stopping behind an empty panel.
    if (!panel || panel->transform().childCount() == 0) {
        engine::Log::get("hud")->warn("the bat panel has nothing to show yet");
        return;
    }
    panel->SetActive(true);
    engine::TimeScale::hold(engine::TimeHold::ItemPanel, 0.0f);
}

void wireHelpPages(GameObject& hud) {
    auto* help = at(hud, "titoral").AddComponent<TutorialListiner>();
    // Addresses of the listener's fields, so the loop can fill them by number: i = 0 stores
    // "titoral/t1" in t1. The page count must not exceed this table's six entries.
    GameObject** pages[] = {&help->t1, &help->t2, &help->t3, &help->t4, &help->t5, &help->t6};
    for (int i = 0; i < TutorialListiner::pageCount; ++i) *pages[i] = &at(hud, "titoral/t" + std::to_string(i + 1));
}
} // namespace

GameObject* HudBuild::wire(GameObject& hud) {
    engine::Texture::addGenerator("hud/", paint);
    Loft* loft = wireLoft(hud);
    onClick(hud, "bowlingSlider/BowlButton", bowl);
    EffectsBuild::bowlingArrow(at(hud, "bowlingSlider"));
    onClick(hud, "itemSelectionButton", openBats);
    at(hud, "Manager/Card/manager_text").AddComponent<UI2DTextTypeWriter>();
    wireHelpPages(hud);
    auto* strip = hud.AddComponent<LiveScoreStrip>();
    strip->strip = &at(hud, "liveScore");
    strip->line = get<engine::Text>(hud, "liveScore/line");
    // Every delivery shows the tutorial caption; its background stays off until the tutorial
    // has something to say on it.
    get<engine::Image>(hud, "titorialTextBG")->setEnabled(false);
    // wireLoft() put the component on "loftButton", so its game object is the button the caller
    // wants.
    return &loft->gameObject();
}

GameObject* HudBuild::itemSelectionButton(GameObject& hud) { return &at(hud, "itemSelectionButton"); }
