#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The platform's in-app review flow, launched a moment after it is asked for.
class InappReviewManager : public engine::Behaviour {
public:
    void showRateMenu();

private:
    engine::Routine review();
};
