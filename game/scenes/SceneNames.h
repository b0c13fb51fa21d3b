#pragma once

// Scene names as the game loads them.
namespace SceneNames {
inline constexpr const char* Startup = "Startup";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Match = "cricket ground plane stadium";
} // namespace SceneNames
