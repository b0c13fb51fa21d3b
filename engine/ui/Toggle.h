#pragma once
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class Graphic;

// An on/off switch: a click flips it; its check mark graphic shows while it is on.
class Toggle : public Selectable {
public:
    Graphic* checkmark = nullptr;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void OnEnable() override;
    bool pointerClicked(const PointerEvent& e) override;

private:
    void showCheckmark();
    bool isOn_ = false;
};

} // namespace engine
