#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The player's saved progress: string keys holding a 32-bit int or a string, one process-wide store.
//
// Reads come from memory, loaded at open(). Writes go to memory and a pending set; Save() commits
// every pending write to a SQLite file in one transaction (WAL journal, synchronous=FULL), so a
// value is either on disk with everything of its Save or not at all, whatever kills the process.
// Before open() the store is purely in memory, which is all unit tests of game code need.
// Failures never reach the caller: an unreadable file is moved aside and replaced by a fresh one,
// and failed writes are logged once while the game goes on with the values in memory.
// Safe to call from any thread (the platform flushes from its event filter), but meant for the
// main thread.
class PlayerPrefs {
public:
    using Value = std::variant<int32_t, std::string>;

    // Lifecycle. open() replaces what is in memory with the file's content; it creates the file
    // (and its folder) when missing.
    static void open(const std::filesystem::path& databaseFile); // closes (flushing) any open one first
    static void close(); // flushes, then closes
    // Whether a database file is attached, even while writes to it are failing.
    static bool isOpen();

    // Reads: a key holding the other type reads as absent.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    // Every stored key, sorted by key (state dumps).
    static std::vector<std::pair<std::string, Value>> entries();

    // Writes: in memory now, on disk at the next Save().
    static void SetInt(const std::string& key, int32_t value);
    static void SetString(const std::string& key, const std::string& value);
    // Forgets every key; the file is emptied at the next Save() (tests and reset tools).
    static void DeleteAll();

    // Commits every pending write now.
    static void Save();
};

} // namespace engine
