#pragma once
#include <string>

namespace engine {

// What the machine says about itself, for choosing the device tier of the ad settings.
struct DeviceFacts {
    std::string operatingSystem; // "Android OS 9.0 / API-28", "Linux", ...
    std::string model; // the device model where the platform tells it, else the platform name
    int systemMemoryMB = 0;
    int graphicsMemoryMB = -1; // -1: not reported
    float batteryLevel = -1.0f; // 0..1; -1: not reported (no battery, or unknown)

    // The running machine, through SDL.
    static DeviceFacts readMachine();
};

} // namespace engine
