#pragma once
#include <string>

namespace engine {

// Whether a load of a format finds an ad: "always", "never", or a whole number n for every n-th
// request. Read from the service settings so a remote value can change it while the game runs.
class AdFill {
public:
    enum class Kind { Always, Never, EveryNth };

    // An unreadable rule is logged with its key and reads as "always".
    static AdFill parse(const std::string& key, const std::string& text);

    // Counts one request and answers whether it is filled.
    bool fills(int& requests) const;

    Kind kind = Kind::Always;
    int every = 1;
};

} // namespace engine
