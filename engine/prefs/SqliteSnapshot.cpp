#include "engine/prefs/SqliteSnapshot.h"

#include <sqlite3.h>

#include <cstdio>

namespace engine {

namespace {

// A file: URI for `file`; every byte outside the unreserved set is escaped, so a folder name
// with '?', '#' or '%' stays part of the path instead of becoming a query.
std::string fileUri(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).string();
    std::string uri = "file:";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += ch;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

// Opens `uri` read-only and reads the schema once, which is where a WAL file without its index
// or a missing file shows up.
sqlite3* tryOpen(const std::string& uri, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return nullptr;
}

} // namespace

std::error_code moveDatabase(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path sideFrom = from.string() + side;
        if (!ec && std::filesystem::exists(sideFrom, ec)) std::filesystem::rename(sideFrom, to.string() + side, ec);
    }
    return ec;
}

bool isAccessFailure(int rc) {
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR: return true;
    default: return false;
    }
}

sqlite3* openSnapshot(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        why = "no such file";
        return nullptr;
    }
    const std::string uri = fileUri(file);
    if (sqlite3* db = tryOpen(uri + "?mode=ro", why)) return db;
    // No log index to share and no right to create one: the main file alone, unlocked.
    return tryOpen(uri + "?immutable=1", why);
}

} // namespace engine
