#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class KnockoutPanelManager;

// The league's franchise choice: step through the eight franchises and confirm one. Changing
// the franchise abandons a running knock-out.
class IPLTeamSelection : public engine::Behaviour {
public:
    KnockoutPanelManager* knockdownPanelManager = nullptr;
    engine::Image* logoImage = nullptr;
    engine::Text* teamName = nullptr;
    int counter = 0;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void NextTeam();
    void PrevTeam();
    void SelectedTeamPressed();

private:
    void showChoice();
};
