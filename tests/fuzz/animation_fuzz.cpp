// Clips, controllers and rigs: the first byte picks the kind, the rest is the file. Each input gets
// a file name of its own, since the loaders keep what they read by file. A bad file must end in
// AnimationAssetError naming it.
#include "engine/animation/AnimationAsset.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FigureRig.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned long count = 0;
    if (size == 0) return 0;
    const std::filesystem::path file = fuzz::scratch() / ("asset" + std::to_string(count++) + ".json");
    fuzz::writeFile(file, data + 1, size - 1);
    try {
        switch (data[0] % 3) {
        case 0: engine::AnimationClip::load(file); break;
        case 1: engine::AnimatorController::load(file); break;
        default: engine::FigureRig::load(file); break;
        }
    } catch (const engine::AnimationAssetError&) {}
    std::filesystem::remove(file);
    return 0;
}
