#pragma once

class MenuManger;
namespace engine {
class GameObject;
}

// The panels over a match (pause, splash, end of over, scoreboard, last chance, the results):
// their components on the panels the menu scene has built, wired to the authored controls, and
// the resume countdown, which sits on the canvas above every panel.
struct MatchPanels {
    static void wire(MenuManger& mm, engine::GameObject* canvas);
};
