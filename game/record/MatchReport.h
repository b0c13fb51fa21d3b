#pragma once
#include "game/record/MatchRecords.h"

#include <filesystem>
#include <string>
#include <vector>

// The ball-by-ball report: every recorded match with its balls, and the batting totals over them,
// as one JSON document.
namespace MatchReport {
std::string toJson(const std::vector<MatchRecord>& matches);
// Written to a temporary file beside `file`, then renamed over it; throws with the file's name.
void write(const std::filesystem::path& file, const std::vector<MatchRecord>& matches);
} // namespace MatchReport
