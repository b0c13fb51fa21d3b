#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The anthem scene before a World Cup match: the visitors' anthem, then the home side's, 55 s
// each, then the match loads. The skip control cuts the first anthem short to the second, and the
// second straight to the match.
class AnthumCutScene : public engine::Behaviour {
public:
    static constexpr float anthemSeconds = 55.0f;
    static constexpr float skipAfterSeconds = 5.0f; // the skip control appears once the first has begun

    engine::GameObject *loading = nullptr, *skipper = nullptr;
    engine::Text* skiptext = nullptr;
    int counter = 0; // which anthem is playing: 1 or 2

    // Lifecycle
    void Start() override;

    void skip();

private:
    engine::Routine playAnthems();
    engine::Routine playSecond();
    void loadMatch();
    engine::Coroutine running;
};
