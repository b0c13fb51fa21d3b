#include "engine/prefs/RecordBook.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS records(seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "kind TEXT NOT NULL, body TEXT NOT NULL)";

auto& log() {
    static auto logger = Log::get("records");
    return logger;
}

struct Book {
    fs::path file;
    sqlite3* db = nullptr;
    std::vector<std::pair<std::string, std::string>> rows; // kind, body; oldest first

    void disconnect() {
        sqlite3_close_v2(db);
        db = nullptr;
    }

    bool exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
        log()->error("{}: {}: {}", file.string(), sql, error ? error : "failed");
        sqlite3_free(error);
        return false;
    }

    // Opens and reads the file; false when it is not a readable database of ours.
    bool load(std::string& why) {
        std::ifstream in(file, std::ios::binary);
        char header[16] = {};
        if (in) in.read(header, sizeof header);
        const auto got = in ? in.gcount() : std::streamsize{0};
        if (got != 0 && (got != sizeof header || std::memcmp(header, "SQLite format 3", sizeof header) != 0)) {
            why = "no database header";
            return false;
        }
        in.close();
        if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            why = db ? sqlite3_errmsg(db) : "cannot open";
            return false;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_stmt* check = nullptr;
        bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                  sqlite3_step(check) == SQLITE_ROW &&
                  std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
        sqlite3_finalize(check);
        if (!ok) {
            why = sqlite3_errmsg(db);
            return false;
        }
        if (!exec("PRAGMA journal_mode=WAL") || !exec(kCreate)) {
            why = "cannot create the records table";
            return false;
        }
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT kind, body FROM records ORDER BY seq", -1, &select, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* body = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            rows.emplace_back(kind ? kind : "", body ? body : "");
        }
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db);
            rows.clear();
            return false;
        }
        return true;
    }

    // The file and its side files move aside together, named by the time they were found bad.
    void quarantine(const std::string& why) {
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        fs::path aside = file;
        aside += ".bad-" + std::to_string(stamp);
        std::error_code ec;
        fs::rename(file, aside, ec);
        for (const char* side : kSideFiles) {
            fs::path from = file, to = aside;
            from += side;
            to += side;
            std::error_code ignored;
            if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
        }
        log()->warn("{}: not a readable record book ({}); moved aside to {}, starting a fresh one", file.string(), why,
                    aside.string());
    }
};

Book& book() {
    static Book b;
    return b;
}
} // namespace

void RecordBook::open(const fs::path& databaseFile) {
    close();
    Book& b = book();
    b.rows.clear();
    b.file = databaseFile;
    std::error_code ec;
    if (databaseFile.has_parent_path()) fs::create_directories(databaseFile.parent_path(), ec);
    std::string why;
    if (b.load(why)) return;
    b.disconnect();
    b.rows.clear();
    b.quarantine(why);
    if (!b.load(why)) {
        log()->error("{}: cannot keep records: {}; they stay in memory", b.file.string(), why);
        b.disconnect();
    }
}

void RecordBook::close() {
    Book& b = book();
    b.disconnect();
    b.file.clear();
}

bool RecordBook::isOpen() { return book().db != nullptr; }

void RecordBook::append(const std::string& kind, const std::string& body) {
    Book& b = book();
    b.rows.emplace_back(kind, body);
    if (!b.db) return;
    sqlite3_stmt* insert = nullptr;
    bool ok =
        sqlite3_prepare_v2(b.db, "INSERT INTO records(kind, body) VALUES(?1, ?2)", -1, &insert, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_bind_text(insert, 1, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_bind_text(insert, 2, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    if (!ok) log()->error("{}: cannot add a {} record: {}", b.file.string(), kind, sqlite3_errmsg(b.db));
    sqlite3_finalize(insert);
}

std::vector<std::string> RecordBook::rows(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& [k, body] : book().rows)
        if (k == kind) out.push_back(body);
    return out;
}

void RecordBook::clear() {
    Book& b = book();
    b.rows.clear();
    if (b.db) b.exec("DELETE FROM records");
}

} // namespace engine
