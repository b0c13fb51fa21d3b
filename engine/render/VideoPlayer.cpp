/*
 * Advances a clip's clock once per Update and paints the frame for that moment into a shared
 * texture. Play, Pause and Stop change the flags, the clock and the sound; the picture changes
 * when showFrame runs, from Prepare or Update.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

VideoPlayer::VideoPlayer() : texture_(std::make_shared<Texture>("video/frame")) {
    texture_->wrapMode = Texture::WrapMode::Clamp;
    texture_->filterMode = Texture::FilterMode::Bilinear;
}

void VideoPlayer::Prepare() {
    prepared_ = true;
    showFrame();
}

void VideoPlayer::showFrame() {
    // Headless, nothing would see the picture.
    if (!clip || !clip->paintFrame || !Renderer::current().drawsPixels()) return;
    if (frame_.width != clip->width || frame_.height != clip->height) frame_ = Bitmap(clip->width, clip->height);
    clip->paintFrame(time_, frame_);
    // The swap hands the new pixels to the texture without copying them and leaves an older
    // picture in frame_, so paintFrame cannot count on finding its last frame there.
    if (texture_->width() != frame_.width || texture_->height() != frame_.height)
        texture_->setPixels(frame_.width, frame_.height, frame_.rgba);
    else
        std::swap(texture_->editPixels(), frame_.rgba);
}

void VideoPlayer::startSound() {
    if (!audioOutput || !clip || !clip->sound) return;
    audioOutput->setClip(clip->sound);
    audioOutput->Play();
}

void VideoPlayer::Play() {
    if (!prepared_) Prepare();
    if (playing_) return;
    playing_ = true;
    if (paused_) {
        if (audioOutput) audioOutput->UnPause();
    } else {
        time_ = 0;
        startSound();
    }
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    if (audioOutput) audioOutput->Pause();
}

void VideoPlayer::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    if (audioOutput) audioOutput->Stop();
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

// The source may be going away with this object: leave the sound to it.
void VideoPlayer::OnDisable() {
    playing_ = paused_ = false;
    time_ = 0;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime;
    const double end = length();
    if (time_ >= end) {
        // A looping 10 s clip that reaches 10.5 s goes on at 0.5 s. Without the end > 0 test a
        // zero length would make fmod return NaN.
        if (isLooping && end > 0) {
            time_ = std::fmod(time_, end);
            startSound();
        } else {
            time_ = end;
            playing_ = false;
        }
        // Runs over a copy, so a callback may add or remove callbacks.
        for (const auto& fn : std::vector(loopPointReached))
            if (fn) fn(*this);
    }
    showFrame();
}

} // namespace engine
