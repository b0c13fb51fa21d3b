// The authored tables (teams, levels, names): one file of the set replaced by the input, the others
// as shipped. A bad file must end in GameDataError naming it, never in another exception or a crash.
#include "game/core/GameData.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kFiles[] = {"teams.json", "levels.json", "names.json"};
    static const fs::path dir = [] {
        const fs::path d = fuzz::scratch() / "data";
        fs::create_directories(d);
        for (const char* f : kFiles)
            fs::copy_file(fs::path(ENGINE_ASSET_DIR) / "data" / f, d / f, fs::copy_options::overwrite_existing);
        return d;
    }();
    if (size == 0) return 0;
    // The first byte picks the file; the shipped one is put back afterwards.
    const char* file = kFiles[data[0] % 3];
    fuzz::writeFile(dir / file, data + 1, size - 1);
    try {
        GameData::load(dir);
    } catch (const GameDataError&) {}
    fs::copy_file(fs::path(ENGINE_ASSET_DIR) / "data" / file, dir / file, fs::copy_options::overwrite_existing);
    return 0;
}
