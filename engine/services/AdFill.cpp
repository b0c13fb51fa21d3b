/*
 * Parses a fill rule from text, then applies it to a request counter that the caller keeps.
 */
#include "engine/services/AdFill.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {

AdFill AdFill::parse(const std::string& key, const std::string& text) {
    AdFill f;
    if (text == "always" || text.empty()) return f;
    if (text == "never") {
        f.kind = Kind::Never;
        return f;
    }
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: "3x" stops early and is refused. Requiring 1 or more keeps
    // the modulo in fills from dividing by zero.
    if (ec == std::errc{} && end == text.data() + text.size() && n >= 1) {
        f.kind = Kind::EveryNth;
        f.every = n;
        return f;
    }
    Log::get("services")
        ->warn("service setting '{}': '{}' is not always, never or a whole number of 1 or more; "
               "ads of this kind always fill",
               key, text);
    return f;
}

bool AdFill::fills(int& requests) const {
    ++requests;
    switch (kind) {
    case Kind::Always: return true;
    case Kind::Never: return false;
    // With every = 3, requests 3, 6 and 9 fill.
    case Kind::EveryNth: return requests % every == 0;
    }
    return true;
}

} // namespace engine
