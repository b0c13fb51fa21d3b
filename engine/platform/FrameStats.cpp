/*
 * Collects frame times and scene entries during a run and sums them up as JSON. Call begin()
 * before the first frame, since report() measures wall time and frame rate from there; scene times
 * count from process start instead, so they include start-up.
 */
#include "engine/platform/FrameStats.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>

namespace engine {

namespace {
// Taken while the program's globals are set up, before main(): close enough to process start.
const auto kProcessStart = std::chrono::steady_clock::now();

double msSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// Takes a copy because nth_element reorders it. The rank is rounded to the nearest sample: with 5
// values, p 0.5 gives 0.5 * 4 + 0.5 = 2.5, cut to index 2, the middle one. No samples give 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}
} // namespace

void FrameStats::begin() {
    start_ = std::chrono::steady_clock::now();
    // Room for 65536 frames up front, so growing the vector does not disturb the timings before
    // then.
    frameMicros_.reserve(1 << 16);
}

void FrameStats::frameDone(double microseconds) { frameMicros_.push_back(microseconds); }

void FrameStats::sceneEntered(const std::string& scene, double virtualSeconds) {
    scenes_.push_back({scene, msSinceProcessStart(), virtualSeconds});
}

long FrameStats::peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes, hence the division by 1024 in report().
    return usage.ru_maxrss;
}

std::string FrameStats::report() const {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    nlohmann::json j;
    j["frames"] = frameMicros_.size();
    j["wall_s"] = wall;
    j["fps"] = wall > 0 ? static_cast<double>(frameMicros_.size()) / wall : 0.0;
    j["frame_p50_us"] = percentile(frameMicros_, 0.50);
    j["frame_p99_us"] = percentile(frameMicros_, 0.99);
    j["peak_memory_mb"] = static_cast<double>(peakMemoryKb()) / 1024.0;
    nlohmann::json scenes = nlohmann::json::array();
    for (const SceneEntry& e : scenes_)
        scenes.push_back({{"scene", e.name}, {"first_frame_wall_ms", e.wallMs}, {"first_frame_clock_s", e.clockSeconds}});
    j["scenes"] = scenes;
    return j.dump();
}

} // namespace engine
