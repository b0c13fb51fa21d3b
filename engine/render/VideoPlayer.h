#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// Plays the title clip of the start-up splash: a cricket ball arcs across a pitch-green field into
// the stumps, the bails fly, and "FINGER STRIKE CRICKET" scales and fades in, then the picture
// fades out. Frames are painted into texture() as the clip plays (on the real-time clock, like a
// film: timeScale does not slow it); its sound plays through audioOutput when one is set.
class VideoPlayer : public Behaviour {
public:
    static constexpr float clipLength = 5.0f; // seconds
    static constexpr int frameWidth = 640, frameHeight = 360;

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
    float length() const { return clipLength; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One frame of the clip at `seconds`, painted over `out` (frameWidth x frameHeight). `title`
    // is the title lettering (white on clear), or nullptr to leave it out.
    static void paintFrame(double seconds, Bitmap& out, const Bitmap* title);
    // The clip's soundtrack: a whoosh, the crack of the ball on the stumps, a rising chord.
    static std::shared_ptr<const AudioClip> soundtrack();

private:
    void showFrame();
    void startSound();

    std::shared_ptr<Texture> texture_;
    Bitmap frame_;
    std::shared_ptr<Bitmap> title_; // lettering, made on first painted frame
    bool titleTried_ = false;
    bool prepared_ = false, playing_ = false, paused_ = false;
    double time_ = 0;
};

} // namespace engine
