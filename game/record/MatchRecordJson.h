#pragma once
#include "game/record/MatchRecord.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Match records as JSON, the form the record book stores and the report writes.
namespace MatchRecordJson {
nlohmann::json toJson(const MatchRecord& match);
// A record read back; nothing (and `why` says what is wrong) when a field is missing or of the
// wrong kind, so a damaged row is skipped rather than counted wrong.
std::optional<MatchRecord> fromJson(const nlohmann::json& j, std::string& why);
} // namespace MatchRecordJson
