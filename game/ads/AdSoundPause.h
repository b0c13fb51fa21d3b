#pragma once

// Holds the game's sound while a full-screen ad is up: the sources playing when the ad opened
// are paused, and only those resume when it closes.
namespace AdSoundPause {
// updateGameSoundMethod's handler: false pauses, true resumes.
void gameSound(bool on);
} // namespace AdSoundPause
