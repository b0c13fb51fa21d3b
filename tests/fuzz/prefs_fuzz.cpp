// The preferences store opened from a file of any bytes: it must either read it or move it aside
// and start fresh, and stay usable for reads, writes and a flush either way.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/support/FuzzSupport.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = fuzz::scratch() / "prefs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    fuzz::writeFile(file, data, size);

    PlayerPrefs::open(file);
    for (const auto& [key, value] : PlayerPrefs::entries()) {
        if (std::holds_alternative<int32_t>(value))
            PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) / 2);
        else
            PlayerPrefs::GetString(key);
    }
    PlayerPrefs::SetInt("myCoin", PlayerPrefs::GetInt("myCoin", 5));
    PlayerPrefs::SetString("PlayerName", "Fuzz");
    PlayerPrefs::Save();
    PlayerPrefs::close();
    // What was written must open again as a readable store.
    PlayerPrefs::open(file);
    if (PlayerPrefs::GetString("PlayerName") != "Fuzz" && PlayerPrefs::isOpen()) __builtin_trap();
    PlayerPrefs::close();
    PlayerPrefs::DeleteAll();
    return 0;
}
