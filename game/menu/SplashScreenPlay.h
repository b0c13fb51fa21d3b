#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class VideoPlayer;
} // namespace engine

// The start-up splash: shows the logo, then the title clip with its sound, then hands over to the
// ads strip and removes itself.
class SplashScreenPlay : public engine::Behaviour {
public:
    engine::GameObject* logo = nullptr;
    engine::Image* rawImage = nullptr;
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::GameObject* ads = nullptr;

    void Awake() override;
    void Start() override;
    void bye();
    void ReloadScene();

private:
    engine::Routine playSplash();
};
