#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Texture;
} // namespace engine

// The challenge list: one card per scripted situation, each a match between two teams with a
// target. A card opens when the one before it is won; the card after the current one can be
// skipped to with a rewarded video. Card l is level l and is named by its number. Its children:
// 0 label holder (label at its child 0), 1 current mark, 2 the two short names (children 0 and
// 1), 3 and 4 the two flags, 5 the situation, 8 target, 9 lock, 10 video mark, 11 result badge
// (winner text at its child 0).
class ChallangeMenuListiner : public engine::Behaviour, public MenuPanel {
public:
    std::vector<engine::Button*> Buttons;
    std::shared_ptr<engine::Texture> one, two; // badge of a first-team and a second-team win
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* contentPanel = nullptr;
    bool Scroll = true;

    // Lifecycle: binds each card to its level.
    void Awake() override;
    void OnEnable() override;

    void refresh() override;
    void CLicker(engine::GameObject& button);
    void setLevelType();
    void SetFlags();
    void SnapTo(engine::RectTransform& target);
    void wait();

    // The skip video's reward: settles the current level as won by its first team, opens the
    // next and makes it current.
    void skipLevel();
    // Whether level n can be played now (its lock is off).
    static bool isOpen(int n);
    // Chooses level n as its card does and goes on to the kit step; false when n is locked.
    bool startLevel(int n);

private:
    void redraw(size_t l);
    void hideBanner();
};
