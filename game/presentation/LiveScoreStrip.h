#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The score a player can still read while the ball is live: the match hides the whole score
// overlay from the stroke until the ball is dead, so this compact line (side, runs/wickets, overs)
// stands in its corner meanwhile. It steps aside for cut-scenes, which own the top of the screen.
class LiveScoreStrip : public engine::Behaviour {
public:
    engine::GameObject* strip = nullptr; // shown and hidden; this component sits above it
    engine::Text* line = nullptr;

    void LateUpdate() override;

    // Whether the strip belongs on the screen now (the overlay hidden during play).
    static bool wanted();
    // The strip's words from the overlay's own texts.
    static std::string lineText();
};
