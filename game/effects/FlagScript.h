#pragma once
#include "engine/core/Behaviour.h"

// Marks the flag a counter belongs to; the flag has nothing to do but be found.
class FlagScript : public engine::Behaviour {
public:
    static inline FlagScript* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
