#pragma once

namespace engine {
class GameObject;
}

// Flags flying on the front edge of each stand's roof, three a stand, their wave a sprite sheet
// walked by the stand's UVAnimation. On the crowd's layer, so net practice hides them with it.
namespace StandFlags {
void build(engine::GameObject& root);
} // namespace StandFlags
