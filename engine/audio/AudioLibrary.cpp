#include "engine/audio/AudioLibrary.h"

#include "engine/audio/CrowdSynth.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SynthDsp.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace engine {

std::string AudioLibrary::anthemName(int team) { return "anthem_" + std::to_string(team); }

namespace {
struct Recipe {
    std::string name;
    std::vector<float> (*make)(int);
    int arg = 0;
};

// Runs every recipe, spread over `threads` threads; results keep the recipes' order.
std::vector<std::vector<float>> cook(const std::vector<Recipe>& recipes, unsigned threads) {
    std::vector<std::vector<float>> out(recipes.size());
    std::vector<std::exception_ptr> errors(recipes.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < recipes.size();) {
            try {
                out[i] = recipes[i].make(recipes[i].arg);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break; // no more threads: this one does the rest
            }
        }
        work();
    }
    for (const auto& e : errors)
        if (e) std::rethrow_exception(e);
    return out;
}
} // namespace

AudioLibrary AudioLibrary::synthesiseGameClips(unsigned threads) {
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // Longest first, so the threads finish together.
    std::vector<Recipe> recipes = {
        {kMenuMusic, [](int) { return synth::menuMusic(); }},
        {kMatchAmbience, [](int) { return synth::matchAmbience(); }},
    };
    for (int team = 0; team < kAnthemCount; ++team)
        recipes.push_back({anthemName(team), [](int t) { return synth::anthem(t); }, team});
    for (int v = 0; v < synth::kCheerVariants; ++v)
        recipes.push_back({kCrowdCheers[v], [](int i) { return synth::crowdCheer(i); }, v});
    const Recipe rest[] = {
        {kCrowdRoar, [](int) { return synth::crowdRoar(); }},
        {kSixSting, [](int) { return synth::sixSting(); }},
        {kCheerleaderTune, [](int) { return synth::cheerleaderTune(); }},
        {kOutHorn, [](int) { return synth::outHorn(); }},
        {kFourSting, [](int) { return synth::fourSting(); }},
        {kBallBounce, [](int) { return synth::ballBounce(); }},
        {kBallRelease, [](int) { return synth::ballRelease(); }},
        {kBatHit, [](int) { return synth::batHit(); }},
        {kUiClick, [](int) { return synth::uiClick(); }},
    };
    recipes.insert(recipes.end(), std::begin(rest), std::end(rest));

    std::vector<std::vector<float>> sounds = cook(recipes, threads);
    AudioLibrary lib;
    for (size_t i = 0; i < recipes.size(); ++i)
        lib.add(std::make_shared<AudioClip>(recipes[i].name, std::move(sounds[i]), 1, synth::kRate));
    return lib;
}

const AudioLibrary& AudioLibrary::game() {
    static const AudioLibrary library = synthesiseGameClips();
    return library;
}

void AudioLibrary::add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    const std::string name = clip->name();
    clips_[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioLibrary::get(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> AudioLibrary::require(std::string_view name) const {
    auto clip = get(name);
    if (!clip) throw std::out_of_range("no audio clip named '" + std::string(name) + "'");
    return clip;
}

std::vector<std::string> AudioLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

} // namespace engine
