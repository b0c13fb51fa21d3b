/*
 * Turns the tutorial's hand and arrow pictures into a swipe for the bot. Each group is searched
 * for its first visible direct child, and both must be found before the centres of their on-screen
 * rectangles give the path.
 */
#include "game/autoplay/LessonReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/TitorialManager.h"

namespace {
// The first picture under `group` that is on show.
const engine::GameObject* shownPicture(const engine::GameObject* group) {
    if (!group || !group->activeInHierarchy()) return nullptr;
    const engine::Transform& t = group->transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (const engine::GameObject& picture = t.GetChild(i)->gameObject(); picture.activeInHierarchy())
            return &picture;
    return nullptr;
}

engine::Vector2 centreOf(const engine::GameObject& obj) {
    return engine::RectTransform::frameOf(obj).worldRect().center();
}
} // namespace

std::optional<LessonReader::Swipe> LessonReader::look(const TitorialManager& tutorial) {
    const engine::GameObject* hand = shownPicture(tutorial.hand);
    const engine::GameObject* arrow = shownPicture(tutorial.arrow);
    if (!hand || !arrow) return std::nullopt;
    const engine::Vector2 from = centreOf(*hand), through = centreOf(*arrow);
    // The arrow's centre is the midpoint of the swipe: a hand at (100, 200) and an arrow at (300,
    // 250) end it at (500, 300).
    return Swipe{from, {2.0f * through.x - from.x, 2.0f * through.y - from.y}};
}
