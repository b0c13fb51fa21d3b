#pragma once
#include "engine/core/Behaviour.h"

// The no-video dialog: the medium rectangle beside it while it shows; closing it removes it.
class NoAvailableAd : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void close();

    // The dialog on the screen, if one is (the bot looks every frame; a search by name costs a
    // walk over every object).
    static inline NoAvailableAd* shown = nullptr;
};
