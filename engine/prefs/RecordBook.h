#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// An append-only book of records beside the preferences: rows of a named kind, each one text
// (JSON by the game's convention), read back oldest first. It lives in a SQLite file of its own,
// so the key-value store, its dumps and its migrations never see it.
//
// Like PlayerPrefs, reads come from memory and failures never reach the caller: a file that is
// not a readable database is moved aside (with its side files) and a fresh one is started; a file
// the game cannot write (read-only, locked) is read as it stands and left alone; failed writes
// are logged while the rows stay in memory. Before open() the book is in memory
// only, which is what unit tests need. Main thread only.
class RecordBook {
public:
    static void open(const std::filesystem::path& databaseFile); // replaces what is in memory
    static void close();
    static bool isOpen();

    // Committed at once, in a transaction of its own.
    static void append(const std::string& kind, const std::string& body);
    static std::vector<std::string> rows(const std::string& kind);
    // Forgets every row, on disk too (tests and reset tools).
    static void clear();
};

} // namespace engine
