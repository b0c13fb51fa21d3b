// The device-tier ad settings and the low-end model list: any text must be read or refused with a
// reason, and a document that is read must apply to this machine's facts without a crash.
#include "game/remote/DeviceSettings.h"
#include "game/remote/DeviceSettingsManager.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    const std::string text = fuzz::text(data, size);
    std::string error;
    if (!DeviceSettingsJson::readLowEnd(text, error) && error.empty()) __builtin_trap();
    error.clear();
    if (!DeviceSettingsJson::read(text, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    DeviceSettingsManager manager;
    manager.deviceSettingsJson = text;
    manager.ApplyDeviceSettings();
    manager.ApplyDeviceModelSettings(text);
    return 0;
}
