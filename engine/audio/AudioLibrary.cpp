/*
 * Turns lists of recipes into named clips and looks them up. One path renders everything at once
 * on several threads and then adds the clips on the calling thread; the other hands each render
 * function to its clip for later. Both end in the same map, where a later clip replaces an earlier
 * one of the same name.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace engine {

namespace {
// Runs every recipe, spread over `threads` threads; results keep the recipes' order.
std::vector<std::vector<float>> cook(const std::vector<AudioLibrary::Recipe>& recipes, unsigned threads) {
    std::vector<std::vector<float>> out(recipes.size());
    std::vector<std::exception_ptr> errors(recipes.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each thread claims the next index from the shared counter, so no two write the same
        // slot, and a long recipe does not hold up the others.
        for (size_t i; (i = next.fetch_add(1)) < recipes.size();) {
            try {
                out[i] = recipes[i].make();
            } catch (...) {
                // An exception leaving a helper thread would terminate the process, so it is kept
                // for the caller.
                errors[i] = std::current_exception();
            }
        }
    };
    {
        // The inner block joins the helpers as it closes; only then may the errors and results be
        // read.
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
    // With several failures, the earliest in recipe order is the one thrown, whichever thread
    // finished first.
    for (const auto& e : errors)
        if (e) std::rethrow_exception(e);
    return out;
}
} // namespace

AudioLibrary AudioLibrary::synthesise(const std::vector<Recipe>& recipes, int rate, unsigned threads) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::vector<float>> sounds = cook(recipes, threads);
    AudioLibrary lib;
    for (size_t i = 0; i < recipes.size(); ++i)
        lib.add(std::make_shared<AudioClip>(recipes[i].name, std::move(sounds[i]), 1, rate));
    return lib;
}

AudioLibrary AudioLibrary::deferred(const std::vector<Recipe>& recipes, int rate) {
    AudioLibrary lib;
    for (const Recipe& r : recipes) lib.add(std::make_shared<AudioClip>(r.name, r.make, rate));
    return lib;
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
