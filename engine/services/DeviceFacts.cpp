#include "engine/services/DeviceFacts.h"

#include <SDL.h>

namespace engine {

#ifdef __ANDROID__
namespace {
// Android reports its API level; the game's tiers speak in release numbers.
std::string androidRelease(int api) {
    struct Level {
        int api;
        const char* release;
    };
    static constexpr Level levels[] = {{21, "5.0"}, {22, "5.1"}, {23, "6.0"}, {24, "7.0"}, {25, "7.1"}, {26, "8.0"},
                                       {27, "8.1"}, {28, "9.0"}, {29, "10"},  {30, "11"},  {31, "12"},  {32, "12"}};
    for (const Level& l : levels)
        if (l.api == api) return l.release;
    return std::to_string(api);
}
} // namespace
#endif

DeviceFacts DeviceFacts::readMachine() {
    DeviceFacts facts;
    const std::string platform = SDL_GetPlatform();
    facts.operatingSystem = platform;
    facts.model = platform;
#ifdef __ANDROID__
    const int api = SDL_GetAndroidSDKVersion();
    facts.operatingSystem = "Android OS " + androidRelease(api) + " / API-" + std::to_string(api);
#endif
    facts.systemMemoryMB = SDL_GetSystemRAM();
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
    // Mains power without a battery, or a state SDL cannot read, reports no level.
    if (power != SDL_POWERSTATE_UNKNOWN && power != SDL_POWERSTATE_NO_BATTERY && percent >= 0)
        facts.batteryLevel = static_cast<float>(percent) / 100.0f;
    return facts;
}

} // namespace engine
