#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The toss: the umpire and both captains hold still for the first 5 s of each showing (the coin
// in the air), then move again.
class TossCutsceneManager : public engine::Behaviour {
public:
    static constexpr float holdSeconds = 5.0f;

    engine::GameObject *umpireCharacter = nullptr, *playerTossCharacter = nullptr, *playerIdleCharacter = nullptr;

    void OnEnable() override;

private:
    void setAnimating(bool on);
    void resume();
};
