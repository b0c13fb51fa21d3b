/*
 * Runs the splash as one timed coroutine: logo, clip with sound, then the ads object and removal
 * of the splash. Missing objects are skipped but the waits remain, so it lasts 5 seconds, or 6.5
 * when the clip is not prepared at once.
 */
#include "game/menu/SplashScreenPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"

void SplashScreenPlay::Awake() {
    if (ads) ads->SetActive(false);
    if (logo) logo->SetActive(true);
}

void SplashScreenPlay::Start() { StartCoroutine(playSplash()); }

engine::Routine SplashScreenPlay::playSplash() {
    if (videoPlayer) videoPlayer->Prepare();
    // One grace period for a slow decoder, then the splash goes on regardless.
    if (!videoPlayer || !videoPlayer->isPrepared()) co_await engine::WaitForSeconds(1.5f);
    // The texture is fetched after the wait, and the picture goes up before the logo comes down.
    if (rawImage && videoPlayer) {
        rawImage->sprite = videoPlayer->texture();
        rawImage->gameObject().SetActive(true);
    }
    if (logo) logo->SetActive(false);
    if (videoPlayer) videoPlayer->Play();
    if (audioSource) audioSource->Play();
    co_await engine::WaitForSeconds(5.0f);
    bye();
}

void SplashScreenPlay::bye() {
    if (ads) ads->SetActive(true);
    engine::GameObject::Destroy(&gameObject());
}

void SplashScreenPlay::ReloadScene() { engine::SceneManager::LoadScene(0); }
