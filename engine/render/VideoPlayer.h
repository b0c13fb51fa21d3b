#pragma once
#include "engine/core/Behaviour.h"
#include "engine/image/Bitmap.h"
#include "engine/image/Texture.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// A clip of frames painted in code as it plays, with its sound.
struct VideoClip {
    float length = 0; // seconds
    int width = 0, height = 0;
    // Paints the frame at `seconds` over `out` (width x height).
    std::function<void(double seconds, Bitmap& out)> paintFrame;
    std::shared_ptr<const AudioClip> sound; // may be null
};

// Plays a VideoClip: frames are painted into texture() as the clip plays (on the real-time clock,
// like a film: timeScale does not slow it); its sound plays through audioOutput when one is set.
class VideoPlayer : public Behaviour {
public:
    std::shared_ptr<const VideoClip> clip;
    bool playOnAwake = false;
    bool isLooping = false;
    AudioSource* audioOutput = nullptr;
    // Called when the clip reaches its end (each time round when looping).
    std::vector<std::function<void(VideoPlayer&)>> loopPointReached;

    VideoPlayer();

    // Playback
    void Prepare(); // makes the first frame ready; isPrepared() from then on
    bool isPrepared() const { return prepared_; }
    void Play(); // prepares if needed; from the start unless paused
    void Pause();
    void Stop(); // back to the start
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    float length() const { return clip ? clip->length : 0.0f; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void showFrame();
    void startSound();

    std::shared_ptr<Texture> texture_;
    Bitmap frame_;
    bool prepared_ = false, playing_ = false, paused_ = false;
    double time_ = 0;
};

} // namespace engine
