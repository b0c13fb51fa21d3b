/*
 * Decides whether a remote value may enter a variable, answering with an empty string for yes and
 * a reason for no. check tests the value against the declared type, and JSON values go on to
 * checkRecord, which tests the members it knows and ignores others. jsonText gives the text to
 * store once a value has passed, so check comes first.
 */
#include "game/remote/RemoteValueRules.h"

#include <array>
#include <set>

namespace RemoteValueRules {

namespace {
using Type = RemoteConfigVariable::FetchVariableType;

// Both bounds are inclusive.
struct IntRange {
    const char* member;
    int low, high;
};

// The integer members of the menu's record and the values the game can use. The five display
// positions name one of the five mode buttons each.
constexpr std::array<IntRange, 8> kIntMembers = {{{"modeUnlockIndex", 0, 5},
                                                  {"zeroMode", 0, 4},
                                                  {"firstMode", 0, 4},
                                                  {"secondMode", 0, 4},
                                                  {"thirdMode", 0, 4},
                                                  {"fourthMode", 0, 4},
                                                  {"boundayCount_Ad", 1, 100},
                                                  {"easy_balls", 0, 120}}};
// Each name here must also stand in kIntMembers: checkRecord reads these members with get<int>()
// and relies on the earlier loop having proved them integers from 0 to 4.
constexpr const char* kModeMembers[] = {"zeroMode", "firstMode", "secondMode", "thirdMode", "fourthMode"};
constexpr int kMaxAdDelaySeconds = 3600;

std::string checkRecord(const nlohmann::json& record) {
    if (!record.is_object()) return "expected a JSON object";
    for (const IntRange& r : kIntMembers) {
        auto it = record.find(r.member);
        // An absent member is accepted, so a record may carry just some of them, and even {}
        // passes.
        if (it == record.end()) continue;
        if (!it->is_number_integer()) return std::string(r.member) + ": expected an integer";
        const auto v = it->get<long long>();
        if (v < r.low || v > r.high)
            return std::string(r.member) + ": " + std::to_string(v) + " is outside " + std::to_string(r.low) + ".." +
                   std::to_string(r.high);
    }
    auto loft = record.find("Loft_IsRewardedInterstitial");
    if (loft != record.end() && !loft->is_boolean()) return "Loft_IsRewardedInterstitial: expected true or false";
    // An order is all five positions, each button once: anything less would hide a mode.
    std::set<int> buttons;
    int given = 0;
    for (const char* m : kModeMembers) {
        auto it = record.find(m);
        if (it == record.end()) continue;
        ++given;
        buttons.insert(it->get<int>());
    }
    // Counting both catches gaps and repeats: 0,1,2,3,3 gives five members but four distinct
    // buttons and is refused. With values limited to 0..4, five distinct ones must cover every
    // button. A record with no positions passes.
    if (given != 0 && (given != 5 || buttons.size() != 5))
        return "the mode order must place each of the five buttons once";
    return {};
}
} // namespace

std::string jsonText(const nlohmann::json& value) {
    // A string is kept as sent, because dump() would add quotes and escapes around it.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string check(const RemoteConfigVariable& variable, const nlohmann::json& value) {
    switch (variable.fetchVariableType) {
    case Type::INT:
        if (!value.is_number()) return "expected a number";
        if (variable.fetchVariableName == RemoteConfigVariable::FetchVariableName::showAdDelay &&
            (value.get<double>() < 0 || value.get<double>() > kMaxAdDelaySeconds))
            return "outside 0.." + std::to_string(kMaxAdDelaySeconds) + " seconds";
        // Protects the later cast to int32_t: 3000000000 is refused here. Fractions pass and are
        // cut off when stored.
        if (value.get<double>() < INT32_MIN || value.get<double>() > INT32_MAX) return "outside the 32-bit range";
        return {};
    case Type::BOOL: return value.is_boolean() ? std::string() : "expected true or false";
    case Type::TEXT: return value.is_string() ? std::string() : "expected a text";
    case Type::JASON: {
        if (!value.is_string() && !value.is_object()) return "expected a JSON object or its text";
        // With exceptions turned off, bad text yields a discarded value, tested next, and does not
        // throw.
        const nlohmann::json record =
            value.is_string() ? nlohmann::json::parse(value.get<std::string>(), nullptr, false) : value;
        if (record.is_discarded()) return "the text is not JSON";
        return checkRecord(record);
    }
    }
    // Reached only with a type value outside the enumerators, since each case returns.
    return "unknown variable type";
}

} // namespace RemoteValueRules
