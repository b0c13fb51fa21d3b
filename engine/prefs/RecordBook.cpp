/*
 * Keeps a process-wide list of kind and body pairs in memory and mirrors it to a SQLite table.
 * Opening checks the file, loads its rows in insertion order and leaves the connection in place
 * for later inserts. A damaged file is moved aside and loading runs once more on a new one; an
 * unreachable file is read through a snapshot connection that is closed again. From then on a null
 * connection is the sign of memory-only operation, which appending and clearing test before
 * touching SQL. Reads use the list alone.
 */
#include "engine/prefs/RecordBook.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteSnapshot.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {
// How long SQLite retries a lock held elsewhere before it reports busy, which opening then treats
// as unreachable.
constexpr int kBusyTimeoutMs = 2000;
// AUTOINCREMENT never reuses a number, so ordering by seq is insertion order even after deletions:
// with rows 1 to 3 deleted, the next one gets 4.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS records(seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "kind TEXT NOT NULL, body TEXT NOT NULL)";

auto& log() {
    static auto logger = Log::get("records");
    return logger;
}

struct Book {
    fs::path file;
    sqlite3* db = nullptr;
    // Filled from the file at open, then extended by each append; closing leaves it in place.
    std::vector<std::pair<std::string, std::string>> rows; // kind, body; oldest first

    // Closing a null handle does nothing, and the reset to null makes repeated calls harmless.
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

    // What opening found: a book to use, a file that is no readable book of ours, or a file the
    // game cannot reach for writing (read-only, locked) that must be left as it is.
    enum class Opened { ok, bad, unreachable };

    // Opens and reads the file.
    Opened load(std::string& why) {
        std::ifstream in(file, std::ios::binary);
        char header[16] = {};
        if (in) in.read(header, sizeof header);
        const auto got = in ? in.gcount() : std::streamsize{0};
        // The comparison spans 16 bytes: the 15 visible characters and the zero that ends both the
        // literal and SQLite's header. Nothing read, as with a missing file, goes on to SQLite,
        // which may create the database.
        if (got != 0 && (got != sizeof header || std::memcmp(header, "SQLite format 3", sizeof header) != 0)) {
            why = "no database header";
            return Opened::bad;
        }
        // Closed before SQLite opens the file: on POSIX systems, closing any descriptor of a file
        // drops the process's locks on it, SQLite's included.
        in.close();
        const int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return failed(rc, why);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_stmt* check = nullptr;
        int step = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (step == SQLITE_OK) step = sqlite3_step(check);
        // A sound database answers with the single row "ok". The text belongs to the statement, so
        // it is compared before finalizing.
        const bool healthy =
            step == SQLITE_ROW && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
        sqlite3_finalize(check);
        // A verdict other than "ok" arrives as an ordinary row, so it is turned into
        // SQLITE_CORRUPT, which classifies as bad; a failed step keeps its own code.
        if (!healthy) return failed(step == SQLITE_ROW ? SQLITE_CORRUPT : step, why);
        for (const char* sql : {"PRAGMA journal_mode=WAL", kCreate})
            if (const int made = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); made != SQLITE_OK)
                return failed(made, why);
        return readRows(why) ? Opened::ok : Opened::bad;
    }

    // Needs the connection still open, since the message comes from it; without a handle the
    // code's generic text serves. SQLITE_BUSY gives unreachable, SQLITE_CORRUPT gives bad.
    Opened failed(int rc, std::string& why) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return isAccessFailure(rc) ? Opened::unreachable : Opened::bad;
    }

    bool readRows(std::string& why) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT kind, body FROM records ORDER BY seq", -1, &select, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* body = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            // Copied at once, because the next step invalidates both pointers; an SQL NULL becomes
            // an empty string.
            rows.emplace_back(kind ? kind : "", body ? body : "");
        }
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db);
            // Drops the rows gathered before the error, so a half-read book is not taken for a
            // whole one.
            rows.clear();
            return false;
        }
        return true;
    }

    // A book the game cannot write is still shown: its rows are read as they stand, and this
    // run's records stay in memory.
    void readSnapshot(const std::string& whyNotWritable) {
        std::string why;
        db = openSnapshot(file, why);
        const bool read = db && readRows(why);
        // Leaves the handle null even after a successful read, so later appends skip the disk and
        // isOpen() reports false.
        disconnect();
        if (read)
            log()->error("{}: cannot be written ({}); {} records read, this run's stay in memory", file.string(),
                         whyNotWritable, rows.size());
        else
            log()->error("{}: cannot be written ({}) nor read ({}); records stay in memory", file.string(),
                         whyNotWritable, why);
    }

    // The file and its side files move aside together, named by the time they were found bad.
    // False when the file cannot be moved: it is then left alone and never written over.
    bool quarantine(const std::string& why) {
        // The raw tick count of the system clock, which keeps the names of successive moves apart.
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        fs::path aside = file;
        aside += ".bad-" + std::to_string(stamp);
        if (const std::error_code ec = moveDatabase(file, aside)) {
            log()->error("{}: not a readable record book ({}) and cannot be moved aside ({}); records stay in memory",
                         file.string(), why, ec.message());
            return false;
        }
        log()->warn("{}: not a readable record book ({}); moved aside to {}, starting a fresh one", file.string(), why,
                    aside.string());
        return true;
    }
};

Book& book() {
    static Book b;
    return b;
}
} // namespace

// Rows are cleared before each further attempt, so nothing from a failed load mixes with the next.
void RecordBook::open(const fs::path& databaseFile) {
    close();
    Book& b = book();
    b.rows.clear();
    b.file = databaseFile;
    std::error_code ec;
    if (databaseFile.has_parent_path()) fs::create_directories(databaseFile.parent_path(), ec);
    std::string why;
    Book::Opened opened = b.load(why);
    if (opened == Book::Opened::bad) {
        // The connection must be gone before the file and its side files are renamed.
        b.disconnect();
        b.rows.clear();
        // The handle is null here, so the book carries on empty and in memory.
        if (!b.quarantine(why)) return;
        opened = b.load(why);
    }
    if (opened == Book::Opened::ok) return;
    b.disconnect();
    b.rows.clear();
    if (opened == Book::Opened::unreachable)
        b.readSnapshot(why);
    else
        log()->error("{}: cannot keep records: {}; they stay in memory", b.file.string(), why);
}

// Nothing needs flushing, as each append has already committed by itself.
void RecordBook::close() {
    Book& b = book();
    b.disconnect();
    b.file.clear();
}

bool RecordBook::isOpen() { return book().db != nullptr; }

// The row enters memory first, so a failed insert costs only the copy on disk. Without an explicit
// BEGIN, SQLite commits the single INSERT when its step completes.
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
    // Reported before finalizing, while the connection still holds this statement's error.
    if (!ok) log()->error("{}: cannot add a {} record: {}", b.file.string(), kind, sqlite3_errmsg(b.db));
    sqlite3_finalize(insert);
}

// Scans the whole list and returns copies, in the order the rows were added.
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
