#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
}

namespace SpinWheel {

// Opens the prize wheel from the menu: builds a wheel from its layout over the menu; the wheel
// removes itself when closed.
class MenuHandler : public engine::Behaviour {
public:
    std::string SpinWheelPrefab = "ui/spin_wheel.json";
    static inline MenuHandler* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The menu's wheel button. A wheel already open stays the only one.
    void OpenSpinWheel_Listner();

    // Puts the wheel's controller and its helpers on a wheel built from the layout.
    static void wire(engine::GameObject& wheel);
};

} // namespace SpinWheel
