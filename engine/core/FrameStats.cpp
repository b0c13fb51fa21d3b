/*
 * Collects frame times into a fixed table of logarithmic bands and writes them out with scene
 * entry times as JSON. begin() clears the table and starts the wall clock, frameDone() adds one
 * frame, and report() derives the rate and percentiles from both. Scene entries are timed from
 * process start instead, and begin() keeps them.
 */
#include "engine/core/FrameStats.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Taken while the program's globals are set up, before main(): close enough to process start.
const auto kProcessStart = std::chrono::steady_clock::now();

double msSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// Band i holds the times t with 1.01^i <= t + 1 < 1.01^(i + 1) microseconds; 1600 bands reach
// past two minutes.
constexpr double kBandGrowth = 1.01;
constexpr size_t kBands = 1600;

// The inverse of bandMiddle, within a band. 100 microseconds gives ln(101) / ln(1.01) = 463.8, so
// band 463, whose middle is about 99.7. Negative times land in band 0 and overlong ones in the
// last band.
size_t bandOf(double microseconds) {
    const double i = std::log(std::max(0.0, microseconds) + 1.0) / std::log(kBandGrowth);
    return std::min(kBands - 1, static_cast<size_t>(i));
}

double bandMiddle(size_t band) { return std::pow(kBandGrowth, static_cast<double>(band) + 0.5) - 1.0; }
} // namespace

void FrameStats::begin() {
    start_ = std::chrono::steady_clock::now();
    buckets_.assign(kBands, 0);
    frames_ = 0;
}

void FrameStats::frameDone(double microseconds) {
    if (buckets_.empty()) buckets_.assign(kBands, 0);
    ++buckets_[bandOf(microseconds)];
    ++frames_;
}

// Finds the frame at a zero-based rank by adding up bands. With 101 frames and p = 0.5 the rank is
// 50, so the band holding the 51st shortest frame is the answer.
double FrameStats::percentile(double p) const {
    if (frames_ == 0) return 0;
    const auto rank = static_cast<uint64_t>(p * static_cast<double>(frames_ - 1) + 0.5);
    uint64_t seen = 0;
    for (size_t band = 0; band < buckets_.size(); ++band) {
        seen += buckets_[band];
        if (seen > rank) return bandMiddle(band);
    }
    return bandMiddle(buckets_.size() - 1);
}

void FrameStats::sceneEntered(const std::string& scene, double virtualSeconds) {
    scenes_.push_back({scene, msSinceProcessStart(), virtualSeconds});
}

long FrameStats::peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string FrameStats::report() const {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    nlohmann::json j;
    j["frames"] = frames_;
    j["wall_s"] = wall;
    // Wall time includes whatever passes between frames, so this rate need not match the frame
    // percentiles.
    j["fps"] = wall > 0 ? static_cast<double>(frames_) / wall : 0.0;
    j["frame_p50_us"] = percentile(0.50);
    j["frame_p99_us"] = percentile(0.99);
    j["peak_memory_mb"] = static_cast<double>(peakMemoryKb()) / 1024.0;
    nlohmann::json scenes = nlohmann::json::array();
    for (const SceneEntry& e : scenes_)
        scenes.push_back(
            {{"scene", e.name}, {"first_frame_wall_ms", e.wallMs}, {"first_frame_clock_s", e.clockSeconds}});
    j["scenes"] = scenes;
    return j.dump();
}

} // namespace engine
