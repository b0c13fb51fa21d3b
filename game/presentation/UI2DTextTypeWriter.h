#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// Types a text into its own label a character at a time (the chase summary before play); the
// button of `butto` stays locked and the HUD's confirmation mark hidden until the last one.
class UI2DTextTypeWriter : public engine::Behaviour {
public:
    static constexpr float secondsPerCharacter = 0.0625f;

    engine::Text* txt = nullptr;
    std::string story;
    engine::GameObject* butto = nullptr;

    // Lifecycle
    void Awake() override; // takes the authored text as the story and clears the label

    void starter(const std::string& stor, engine::GameObject* button);

private:
    engine::Routine PlayText();
    void lockButton(bool locked);
    engine::Coroutine typing;
};
