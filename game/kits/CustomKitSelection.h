#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
struct Material;
class Texture;
} // namespace engine

// The team picker of the custom-kit panel: which team's kits the panel's KitSelection shows.
// Each team button's object name is its team number (1 to 10).
class CustomKitSelection : public engine::Behaviour {
public:
    std::vector<engine::Button*> allButtons; // by team number
    std::shared_ptr<engine::Material> dressMaterial;
    std::vector<std::shared_ptr<engine::Texture>> allKitsTextures;

    void Awake() override;
    void OnEnable() override;

    void ChangeMaterial(int index);
    void resetButtonSize(int index);
    void onNext();
    void onbackOnCustomKitNew();
};
