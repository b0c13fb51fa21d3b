#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The loft power-up on the HUD's loft button: one press arms a lofted shot for the coming ball
// (whatever the swipe, the stroke connects as well as it can, with extra force and lift) and
// spends one from the stock kept under "LoftCounter". With the stock spent the button offers a
// video that earns one more. The button sits on the menu canvas, so this component outlives the
// match; the match reaches it through MenuManger::loftButton.
class Loft : public engine::Behaviour {
public:
    engine::Button* loftButton = nullptr;
    engine::Text* loftCounter = nullptr; // the stock
    engine::GameObject* notificationBG = nullptr; // badge behind the stock while there is some
    engine::GameObject* watchAdBG = nullptr; // video badge once the stock is spent
    engine::GameObject* watchAdPanel = nullptr; // the video offer
    // A countdown that the match sets up and never runs.
    float timeRemaining = 10.0f;
    bool timerIsRunning = false;
    float temp = 0.0f;

    // Lifecycle
    void Start() override;

    // The button's press: arms a loft, or opens the video offer when the stock is spent.
    void PresedLoftButton();
    // At every delivery draw: the armed loft (used or not) is gone and the button pressable again.
    void ResetLoftValuees();
    // The badge and the counter for the stock.
    void CheckLoftAvailable();
    // At match set-up: nothing armed.
    void StartTimer();
    // The offer's buttons.
    void WatchAd();
    void CloseOffer();
    // The reward of a watched video: one more loft.
    void GaveRewardToUser();
    void CheckTimeScale(int time);
    void ShowNativeBanner();

private:
    void openOffer();
};
