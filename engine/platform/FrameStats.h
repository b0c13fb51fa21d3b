#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Frame timings of a run, for --bench.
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
    std::vector<double> frameMicros_;
    struct SceneEntry {
        std::string name;
        double wallMs;
        double clockSeconds;
    };
    std::vector<SceneEntry> scenes_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace engine
