#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The one-time offer of every bat, a ribbon over the main menu's title: while the offer stands
// it shows on the main menu only, so it never covers another screen or the match.
class AllBatsOffer : public engine::Behaviour {
public:
    engine::GameObject* card = nullptr;

    void LateUpdate() override;
};
