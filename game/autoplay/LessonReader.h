#pragma once
#include "engine/core/Vector3.h"

#include <optional>

class TitorialManager;

// What the tutorial shows a player while a lesson holds play: a hand where the finger goes down
// and an arrow to swipe along. The swipe it reads starts on the hand and crosses the arrow's
// middle to the same distance beyond it, so it runs the way the arrow points.
class LessonReader {
public:
    struct Swipe {
        engine::Vector2 from, to; // reference pixels, y up
    };

    // The swipe the guidance pictures show now; nothing while no hand and arrow are on show.
    static std::optional<Swipe> look(const TitorialManager& tutorial);
};
