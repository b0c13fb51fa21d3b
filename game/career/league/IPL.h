#pragma once
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Texture;
} // namespace engine

// One tie of the knock-out bracket with its slot on the draw panel. The sides are written by
// the draw; the target is authored with the slot.
struct IPL {
    // Children of the slot, in authored order.
    static constexpr int kNextMatch = 0, kSides = 2, kTarget = 3, kCover = 4;
    // Children of kSides: the two short names, then the two logos.
    static constexpr int kSide1Name = 0, kSide2Name = 1, kSide1Logo = 2, kSide2Logo = 3;
    static constexpr int kTargetValue = 1; // child of kTarget

    int Team1number = 0, Team2number = 0;
    int targetScore = 0;
    std::shared_ptr<engine::Texture> playerTeamLogo, opponentTeamLogo;
    std::string playerShortName, playerTeamFullName;
    std::string opponentShortName, opponentTeamFullName;
    engine::GameObject* matchesButtons = nullptr;
};
