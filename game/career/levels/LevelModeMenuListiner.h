#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

// The level map: a scrolling path of numbered levels that open one after another as they are
// won. "LevelMapPref" is how many are open; the highest open one carries the current mark.
// Button k is level k + 1 and is named by its level number. Its children: 0 the label holder
// (label text at its child 0), 1 the current mark, 2 the won tick, 3 and 4 decorations; a level
// played after the warm-up has a "Warmup" button as child 5.
class LevelModeMenuListiner : public engine::Behaviour, public MenuPanel {
public:
    std::vector<engine::Button*> levelButtons;
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* contentPanel = nullptr;
    bool Scroll = true;

    // Lifecycle: binds each level button and each warm-up button to its level.
    void Awake() override;
    void OnEnable() override;

    void refresh() override { Refresh(); }
    void Refresh();
    void CLicker(engine::GameObject& button);
    void PlayActivity(engine::GameObject& button);
    void setLevelType();
    void SnapTo(engine::RectTransform& target);
    void ActiveScene(const std::string& name);
    void wait();

    // Starts level n as its button would; false when n is not an open level of the map.
    bool startLevel(int n);
    static bool isOpen(int n);

private:
    // Picks level `n` for the match; false when the map has no such level.
    bool choose(int n);
    void hideBanner();
};
