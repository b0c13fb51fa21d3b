#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// A mode card the player cannot open yet says so: a LOCKED badge in place of its symbol while its button
// is not interactable, and a tap on it opens the alert with why it is locked and how to open it.
class LockedModeCard : public engine::Behaviour {
public:
    // Lifecycle
    void Awake() override; // adds the badge and the tap cover over the card
    void LateUpdate() override; // both follow the card's button

    bool locked() const;
    // What opens the card, as the alert says it.
    static std::string why();
    void explain();

private:
    engine::Button* card_ = nullptr;
    engine::GameObject *badge_ = nullptr, *cover_ = nullptr, *glyph_ = nullptr;
};
