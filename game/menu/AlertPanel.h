#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Text;
}

// The alert: one message and a button back to the screen that raised it. Callers switch to
// ALERT first (which writes "Alert Here") and then set their text (refresh).
class AlertPanel : public engine::Behaviour {
public:
    engine::Text* myText = nullptr;

    void Awake() override;

    void refresh(const std::string& t);
    void btntemp();
};
