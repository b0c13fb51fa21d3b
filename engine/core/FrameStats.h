#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Frame timings of a run, for --bench. Frame times are counted in buckets 1 % wide, so a run of any
// length keeps the same small table and the percentiles are good to about 1 %.
class FrameStats {
public:
    void begin();
    void frameDone(double microseconds);
    // The first frame of each scene, in order of loading: wall time since the process started
    // and seconds on the game's (virtual, when headless) clock.
    void sceneEntered(const std::string& scene, double virtualSeconds);
    std::string report() const; // one JSON object
    static long peakMemoryKb();

private:
    double percentile(double p) const;
    std::vector<uint64_t> buckets_; // frames whose time falls in each 1 % band
    uint64_t frames_ = 0;
    struct SceneEntry {
        std::string name;
        double wallMs;
        double clockSeconds;
    };
    std::vector<SceneEntry> scenes_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace engine
