#pragma once
#include "engine/audio/AudioClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named clips: the game registers its sounds here and asks for them by name.
class AudioLibrary {
public:
    // One clip made in code: its name and the function that renders its mono samples.
    struct Recipe {
        std::string name;
        std::function<std::vector<float>()> make;
    };

    // Every recipe rendered into a clip at `rate` Hz, spread over up to `threads` threads (0: as
    // many as the machine has, at most 8). The samples are the same whatever the thread count;
    // give the longest recipes first so the threads finish together.
    static AudioLibrary synthesise(const std::vector<Recipe>& recipes, int rate, unsigned threads = 0);
    // Every recipe as a clip rendered on its first use, on the thread that uses it.
    static AudioLibrary deferred(const std::vector<Recipe>& recipes, int rate);

    // Adds a clip under its name, replacing one of the same name.
    void add(std::shared_ptr<const AudioClip> clip);
    // The clip of that name, or nullptr.
    std::shared_ptr<const AudioClip> get(std::string_view name) const;
    // The clip of that name; throws std::out_of_range naming it when missing.
    std::shared_ptr<const AudioClip> require(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

} // namespace engine
