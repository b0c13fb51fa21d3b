#pragma once
#include "engine/core/Behaviour.h"

#include <charconv>
#include <optional>
#include <string>
#include <variant>

// Reading the argument of a named message the way the menus author them: a number as an int, a
// float or a decimal text; a text as itself.
struct MessageArgs {
    static std::optional<int> integer(const engine::MessageArg& arg) {
        if (const int* i = std::get_if<int>(&arg)) return *i;
        if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
        if (const std::string* s = std::get_if<std::string>(&arg)) return decimal(*s);
        return std::nullopt;
    }
    static std::string text(const engine::MessageArg& arg) {
        if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
        if (const int* i = std::get_if<int>(&arg)) return std::to_string(*i);
        return {};
    }
    // A whole decimal number and nothing else ("6", "-1"); object names carry values this way.
    static std::optional<int> decimal(const std::string& s) {
        int value = 0;
        const char* end = s.data() + s.size();
        auto [p, ec] = std::from_chars(s.data(), end, value);
        if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
        return value;
    }
};
