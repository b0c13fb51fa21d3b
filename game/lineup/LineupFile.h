#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

// One side's batting order as it lives in the data folder: "<Team>.xml", a root element "Player"
// with one child per batting position, "a" to "k", each holding a name. A crash while writing
// leaves the old file or the new one, never half of one: the text goes to a temporary file in
// the same folder, is flushed, and is renamed over the old.
namespace LineupFile {

inline constexpr size_t kPositions = 11;
// As many characters as a name field of the line-up screen takes.
inline constexpr int kNameLimit = 16;
using Names = std::array<std::string, kPositions>;

// "a" for the opener ... "k" for the eleventh.
std::string positionName(size_t position);
// The position an element name stands for, or nothing for any other name.
std::optional<size_t> positionOf(const std::string& elementName);
// A name as the screen's field would take it: blanks around it and control characters out, cut
// to the limit, and "Name" for what is left empty.
std::string cleanName(const std::string& name);

// The names of a document, or nothing with `why` saying what is wrong (not XML, no "Player"
// root, a position missing). Elements that are no position are ignored.
std::optional<Names> parse(const std::string& text, std::string& why);
std::string serialise(const Names& names);

// Writes `text` as `file` through a temporary file in the same folder. False with `why` when the
// folder cannot take it; the old file is then untouched.
bool writeAtomically(const std::filesystem::path& file, const std::string& text, std::string& why);

// The team's line-up in `folder`. A missing file is created from `builtIn`; one that cannot be
// read as a line-up is logged and rewritten from it. Always returns eleven playable names.
Names load(const std::filesystem::path& folder, const std::string& team, const Names& builtIn);
// Renames the player at `position` and writes the file at once; false (logged) when it cannot.
bool rename(const std::filesystem::path& folder, const std::string& team, size_t position, const std::string& name);

std::filesystem::path pathOf(const std::filesystem::path& folder, const std::string& team);

} // namespace LineupFile
