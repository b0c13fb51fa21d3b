// Panel layouts: any text must build a control tree or end in UiLayoutError with its place.
#include "engine/core/World.h"
#include "engine/ui/UiLayout.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    try {
        engine::UiLayout::parse(fuzz::text(data, size), "fuzz.json");
    } catch (const engine::UiLayoutError&) {}
    engine::World::get().clear();
    return 0;
}
