#pragma once
#include <nlohmann/json.hpp>

// The "ads" part of the state line: the last full-screen format shown, whether one shows now,
// the reward target and the rewards paid by route.
namespace AdStateLine {
nlohmann::json ads();
} // namespace AdStateLine
