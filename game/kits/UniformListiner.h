#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The uniform panel: a row of player pictures, each bought once for coins ("KIT<i>" owned).
// Child 0 of a uniform button is its picture; children 1, 2 and 3 its selected, owned and locked
// badges. A uniform button's object name is its number.
class UniformListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Image* Team_ = nullptr;
    engine::Text *teamName = nullptr, *mycoins = nullptr;
    engine::Image* myPlayer = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> playerImages;
    engine::GameObject* buy = nullptr;
    std::vector<engine::Button*> buttons;
    int32_t tempPlayer = 0;
    int32_t price = 40;

    void Awake() override;

    void refresh() override;
    void setupButtons();
    void clicker(int i);
    void buyer();
    void nextbtn();
    void backBtn();

private:
    std::shared_ptr<engine::Texture> picture(int i) const;
};
