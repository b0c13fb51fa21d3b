#pragma once

// The tags and object names the match's contacts and look-ups compare against. The scene builders
// give them and the match code tests them, both through these constants.
namespace MatchTags {
inline constexpr const char* Ball = "ball";
inline constexpr const char* Ground = "ground";
inline constexpr const char* Boundary = "boundary1"; // the rope: a ball leaving it is a boundary
inline constexpr const char* SlowDown = "STOP"; // the stands: a ball rolling in loses speed
inline constexpr const char* Net = "NET";
inline constexpr const char* Swipe = "swipe";
inline constexpr const char* Fielder = "fielder";
inline constexpr const char* Batsman = "batman";
inline constexpr const char* FakeBall = "fakeball";
inline constexpr const char* FakeCamera = "fakecamera";
inline constexpr const char* MainCamera = "MainCamera";
} // namespace MatchTags

namespace MatchNames {
inline constexpr const char* MainCamera = "Main Camera";
inline constexpr const char* Shoulder = "D_L_Shoulder_Jnt"; // the batsman's joint a bouncer strikes
inline constexpr const char* AdFence = "boundary_ad_fence";
inline constexpr const char* AutoBall = "AutoBall"; // the computer batsman's cue
} // namespace MatchNames
