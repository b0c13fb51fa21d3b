#pragma once
#include <filesystem>
#include <string>
#include <system_error>

struct sqlite3;

namespace engine {

// Whether an SQLite result code says the file could not be reached for writing (a read-only
// folder, file or medium, no permission, a lock held elsewhere) rather than that what it holds
// is bad. Such a file must never be moved aside or replaced: it is the player's, intact.
bool isAccessFailure(int rc);

// Opens an existing database for reading only, creating and writing nothing beside it, so it
// works in a folder the game may not write. Committed changes still in the write-ahead log are
// read where SQLite can share them (the log's index exists); otherwise the main file is read as
// it stands, which after a clean exit is everything. Null, with `why`, when the file cannot be read.
sqlite3* openSnapshot(const std::filesystem::path& file, std::string& why);

// Moves a database file and the side files SQLite keeps beside it (log, index, journal) to `to`
// and `to` with the same endings, so they can still be opened together as they were. Stops at
// the first move that fails and returns its error.
std::error_code moveDatabase(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace engine
