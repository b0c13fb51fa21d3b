#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The anthem scene's pictures: the first side lined up, after 4 s the second, 3 s later the wide
// view that stays for the rest of the anthems.
class AnthumManager : public engine::Behaviour {
public:
    static constexpr float firstSeconds = 4.0f, secondSeconds = 3.0f;

    engine::GameObject *cam1 = nullptr, *cam2 = nullptr, *cam3 = nullptr, *team1 = nullptr, *team2 = nullptr;

    void OnEnable() override;

private:
    void showSecond();
    void showWide();
};
