#include "game/scenes/CutSceneOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/BannerAnimator.h"
#include "game/presentation/CaptionBackdrop.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/EffectControll.h"
#include "game/scenes/CutSceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace CutSceneKit;

namespace CutSceneOverlays {

GameObject* cutCanvas(CutManager& cm, GameObject* root) {
    GameObject* canvas = GameObject::Create("CutCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = overlayOrder;

    // A button a thumb finds at once: bottom right, 300 x 130 reference pixels.
    skipControl(canvas, 300, "SKIP  >>", 54).button->onClick.push_back([&cm] { cm.skip(); });

    // Gold words on the light pitch read at barely 1.3:1: a dark plate behind them makes it 9:1.
    engine::Image* plate =
        uiImage("SkipCaptionPlate", canvas, {1, 0}, {-24, 182}, {560, 66}, Color{0.02f, 0.05f, 0.12f, 0.85f});
    cm.cheerLeaderSkip = uiText("SkipCaption", canvas, {1, 0}, {-40, 185}, {800, 60}, "TAP SKIP TO CARRY ON", 40, gold,
                                engine::Text::Alignment::MiddleRight);
    // Hidden until the caption shows: a caption switched off before it ever ran would leave it on.
    plate->gameObject().SetActive(false);
    cm.cheerLeaderSkip->gameObject().AddComponent<CaptionBackdrop>()->plate = &plate->gameObject();

    // VS: the two sides' flags either side of the letters, high on the screen over the captains.
    cm.VS = uiBox("VS", canvas, {0.5f, 1}, {0, -40}, {1200, 300});
    uiImage("Backdrop", cm.VS, {0.5f, 0.5f}, {0, 0}, {1200, 300}, Color{0.02f, 0.05f, 0.12f, 0.75f});
    cm.mylogo = uiImage("mylogo", cm.VS, {0, 0.5f}, {60, 0}, {330, 220}, Color::white());
    uiText("Letters", cm.VS, {0.5f, 0.5f}, {0, 0}, {360, 260}, "VS", 170, gold);
    cm.enemylogo = uiImage("enemylogo", cm.VS, {1, 0.5f}, {-60, 0}, {330, 220}, Color::white());

    // The dismissed batsman's card: flag, name, runs(balls), in that child order.
    cm.oldDetail =
        &uiImage("oldDetail", canvas, {0, 0}, {40, 40}, {820, 230}, Color{0.02f, 0.05f, 0.12f, 0.95f})->gameObject();
    uiImage("Flag", cm.oldDetail, {0, 0.5f}, {24, 0}, {210, 140}, Color::white());
    uiText("Name", cm.oldDetail, {0, 1}, {260, -30}, {540, 80}, "", 54, Color::white(),
           engine::Text::Alignment::MiddleLeft);
    uiText("Score", cm.oldDetail, {0, 0}, {260, 30}, {300, 80}, "", 60, gold, engine::Text::Alignment::MiddleLeft);
    // OUT under the name, beside the score, so a long name never runs into it.
    uiText("OutLabel", cm.oldDetail, {1, 0}, {-24, 35}, {200, 70}, "OUT", 56, Color::rgb8(255, 122, 104),
           engine::Text::Alignment::MiddleRight);
    return canvas;
}

EffectControll* banners(GameObject* root) {
    GameObject* canvas = GameObject::Create("EffectCanvas", root);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = bannerOrder;
    auto* fx = canvas->AddComponent<EffectControll>();

    auto frame = [&](const char* name, Vector2 size, BannerAnimator*& animator) {
        engine::Image* rim = uiImage(name, canvas, {0.5f, 0.5f}, {0, 240}, size, gold);
        uiImage("Face", &rim->gameObject(), {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 24},
                Color::rgb8(18, 34, 96, 240));
        animator = rim->gameObject().AddComponent<BannerAnimator>();
        rim->gameObject().SetActive(false);
        return &rim->gameObject();
    };
    auto word = [&](GameObject* on, const char* name, const char* text, int size, Color colour = gold) {
        GameObject* g = &uiText(name, on, {0.5f, 0.5f}, {0, 0}, {900, 300}, text, size, colour)->gameObject();
        g->SetActive(false);
        return g;
    };
    fx->sheild = frame("sheild", {640, 380}, fx->sheildAnimator);
    fx->six = word(fx->sheild, "six", "SIX", 190);
    fx->four = word(fx->sheild, "four", "FOUR", 170);
    fx->one = word(fx->sheild, "one", "1 RUN", 140, Color::white());
    fx->two = word(fx->sheild, "two", "2 RUNS", 130, Color::white());
    fx->outt = word(fx->sheild, "outt", "OUT", 190, Color::rgb8(255, 122, 104)); // 5:1 on the face
    fx->wide = word(fx->sheild, "wide", "WIDE", 170, Color::white());
    fx->noBall = word(fx->sheild, "noBall", "NO BALL", 112, Color::white());
    fx->freeHit = word(fx->sheild, "freeHit", "FREE HIT", 104);
    fx->duck =
        &uiText("duck", fx->sheild, {0.5f, 0}, {0, 24}, {600, 70}, "ON A DUCK", 52, Color::white())->gameObject();
    fx->duck->SetActive(false);
    fx->sheildAnimator->reveals.emplace_back("OutOnDuck", fx->duck);

    fx->rec = frame("rec", {1100, 200}, fx->recAnimator);
    fx->startt = word(fx->rec, "startt", "START", 130);
    fx->training = word(fx->rec, "training", "TRAINING", 120);
    fx->bowlingg = word(fx->rec, "bowlingg", "BOWLING", 120);
    fx->batting = word(fx->rec, "batting", "BATTING", 120);
    return fx;
}

} // namespace CutSceneOverlays
