#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

// Links CPU-side meshes and textures to the copies a graphics backend keeps of them. Every
// resource gets a serial that is never reused (addresses are), and tells the backend when it
// dies so the copy can be freed on the next frame.
class GpuResources {
public:
    static uint64_t nextSerial() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    // Called from the destructors of meshes and textures.
    static void released(uint64_t serial) {
        if (sink_) sink_->push_back(serial);
    }
    // The backend that keeps copies registers where dead serials go; nullptr when it goes away.
    static void setReleaseSink(std::vector<uint64_t>* sink) { sink_ = sink; }

private:
    static inline std::vector<uint64_t>* sink_ = nullptr;
};

} // namespace engine
