#pragma once
#include "engine/core/Behaviour.h"

// Starts the app-open side once per run: the manager beside it loads its first ad.
class AppOpenAdLauncher : public engine::Behaviour {
public:
    void Start() override;
};
