#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
}

// The settings panel: the two audio switches (crosswise: "sound" is the music, "music" the
// effects), "Realistic scoring", the tournament reset and a replay of the tutorial.
class SettingListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::GameObject *son = nullptr, *soff = nullptr, *mon = nullptr, *moff = nullptr;
    engine::GameObject *ron = nullptr, *roff = nullptr;

    void Awake() override;

    void refresh() override;
    void soundbtn();
    void musicbtn();
    void realisticbtn();
    void resetCup();
    void playTitorial();
};
