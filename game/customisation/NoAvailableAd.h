#pragma once
#include "engine/core/Behaviour.h"

// The no-video dialog: the medium rectangle beside it while it shows; closing it removes it.
class NoAvailableAd : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void close();
};
