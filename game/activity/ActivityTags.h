#pragma once

// The tags the warm-up's contacts compare against, and the texts its banners show. The scene
// builder gives the tags and the contact code tests them, both through these constants.
namespace ActivityTags {
inline constexpr const char* FinishLine = "FinishLine";
inline constexpr const char* PickBall = "PickBall";
inline constexpr const char* Stop = "STOP";
inline constexpr const char* Wicket = "Wicket";
inline constexpr const char* Cones = "Cones";
inline constexpr const char* Player = "Player";
} // namespace ActivityTags

namespace ActivityTexts {
inline constexpr const char* Missed = "YOU JUST MISSED, LETS DO IT AGAIN";
inline constexpr const char* Cone = "DON'T COLLIDE WITH CONE";
} // namespace ActivityTexts
