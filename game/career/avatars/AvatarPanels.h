#pragma once

class MenuManger;

// The avatar panel and the top bar of the main menu, built from their layouts and handed the
// authored avatars (data/avatars.json).
namespace AvatarPanels {
// The avatar pictures; before any layout asks for one.
void install();
void wire(MenuManger& mm);
} // namespace AvatarPanels
