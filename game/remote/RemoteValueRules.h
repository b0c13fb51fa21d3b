#pragma once
#include "game/remote/RemoteConfigVariable.h"

#include <nlohmann/json.hpp>

#include <string>

// What a remote value must look like before a variable takes it. A value that breaks a rule is
// refused whole, so its variable keeps its default.
namespace RemoteValueRules {

// Empty when `value` suits `variable`, else why it does not (for the warning).
std::string check(const RemoteConfigVariable& variable, const nlohmann::json& value);

// The JSON text a JASON variable keeps: a document may carry the record as an object or as its
// text, as the remote service does.
std::string jsonText(const nlohmann::json& value);

} // namespace RemoteValueRules
