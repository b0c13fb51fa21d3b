#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The stadium carousel of the kit screens: pages through stadiums 1 to 3 (the "STADIUM" family),
// each owned one becoming the current one as it is shown, a locked one offered for coins.
class EnvSelectionListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::GameObject* unlockbutton = nullptr;
    int currentIndex = 1;
    std::vector<std::shared_ptr<engine::Texture>> options; // by stadium
    engine::Image* ShowImage = nullptr;
    engine::Text* GameHeader = nullptr;
    engine::Text* coinText = nullptr; // the coin bar
    std::vector<std::string> names; // by stadium, for the header
    int32_t unlockPrice = 250;

    void Awake() override;

    void refresh() override;
    void setupUnlock();
    void ResetPanel();
    void forward();
    void prev();
    void unlockEnviroment();
    void onNext();
    void onBack();
    void OnBackTemp();

    static constexpr int kFirst = 1, kLast = 3;

private:
    void showPicture();
    void showCoins();
    void refreshOnly();
};
