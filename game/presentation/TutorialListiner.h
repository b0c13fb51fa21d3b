#pragma once
#include "engine/core/Behaviour.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

// The net-practice help overlay on the HUD's `titoral` object: one page at a time, the next
// button turning the page; past the last page the overlay closes through the HUD's endtiroial.
class TutorialListiner : public engine::Behaviour {
public:
    static constexpr int pageCount = 6;

    engine::GameObject *t1 = nullptr, *t2 = nullptr, *t3 = nullptr, *t4 = nullptr, *t5 = nullptr, *t6 = nullptr;
    int32_t currentvalue = 1;

    void Awake() override; // every page hidden; answers "onNext"

    // Opens the overlay on its last page (storing the tutorial as completed on the way).
    void refresh();
    // The next page, or the end of the overlay.
    void onNext();

private:
    std::array<engine::GameObject*, pageCount> pages() const { return {t1, t2, t3, t4, t5, t6}; }
    void showOnly(int page);
};
