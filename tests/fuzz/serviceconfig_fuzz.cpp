// The service ids file: any bytes must load or end in std::runtime_error naming the file.
#include "engine/services/ServiceConfig.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::scratch() / "services.json";
    fuzz::writeFile(file, data, size);
    try {
        engine::ServiceConfig::load(file);
        engine::ServiceConfig::get("bestScoreBoard");
    } catch (const std::runtime_error&) {}
    return 0;
}
