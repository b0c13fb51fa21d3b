#include "game/scenes/StartupScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadSceneManager.h"
#include "game/menu/SplashScreenPlay.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/TitleClip.h"

using engine::GameObject;

namespace {
// The splash's clip plus its grace period: the menu comes once the picture has faded out.
constexpr float kSplashSeconds = 1.5f + TitleClip::kLength;

GameObject* fullScreen(const char* name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    engine::RectTransform::of(*o); // stretched over the parent
    return o;
}
} // namespace

void StartupScene::build() {
    auto* loader = GameObject::Create("SceneLoader")->AddComponent<LoadSceneManager>();
    loader->sceneName = SceneNames::MainMenu;
    if (engine::Application::headless || skipTitle) {
        loader->delay = 0;
        return;
    }
    loader->delay = kSplashSeconds;

    GameObject* canvas = GameObject::Create("SplashCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* backdrop = fullScreen("Backdrop", canvas)->AddComponent<engine::Image>();
    backdrop->color = engine::Color::rgb8(16, 64, 32);

    GameObject* logo = fullScreen("logo", canvas);
    auto* logoText = logo->AddComponent<engine::Text>();
    logoText->text = "FINGER STRIKE CRICKET";
    logoText->fontSize = 96;
    logoText->bold = true;

    GameObject* video = fullScreen("rawImage", canvas);
    video->SetActive(false);
    auto* raw = video->AddComponent<engine::Image>();
    raw->preserveAspect = true;

    GameObject* ads = fullScreen("ads", canvas);
    ads->SetActive(false);

    auto* splashObject = GameObject::Create("SplashScreen", canvas);
    auto* player = splashObject->AddComponent<engine::VideoPlayer>();
    auto* sound = splashObject->AddComponent<engine::AudioSource>();
    player->clip = TitleClip::clip();
    sound->setClip(player->clip->sound);
    auto* splash = splashObject->AddComponent<SplashScreenPlay>();
    splash->logo = logo;
    splash->rawImage = raw;
    splash->videoPlayer = player;
    splash->audioSource = sound;
    splash->ads = ads;

    // While the menu loads the picture says so, low on the screen, clear of where the title stood.
    GameObject* loading = GameObject::Create("Loading", canvas);
    auto& at = engine::RectTransform::of(*loading);
    at.setAnchor({0.5f, 0.0f});
    at.anchoredPosition = {0, 120};
    at.sizeDelta = {600, 90};
    auto* plate = loading->AddComponent<engine::Image>();
    plate->color = engine::Color{0.02f, 0.05f, 0.12f, 0.85f};
    auto* words = fullScreen("Words", loading)->AddComponent<engine::Text>();
    words->text = "LOADING...";
    words->fontSize = 56;
    words->bold = true;
    loading->SetActive(false);
    loader->indicator = loading;
    // The clip fades to black before the menu is asked for: the words fill that wait.
    loader->indicatorDelay = TitleClip::kLength;

    // A tap anywhere skips to the menu.
    auto* skip = fullScreen("Skip", canvas)->AddComponent<engine::SwipeArea>();
    skip->onPointerUp.push_back([loader](engine::Vector2) { loader->loadNow(); });
}
