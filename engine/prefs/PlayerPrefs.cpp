#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteSnapshot.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr int kSchemaVersion = 1;

auto& log() {
    static auto logger = Log::get("prefs");
    return logger;
}

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return rc_ == SQLITE_OK; }
    int prepareResult() const { return rc_; }
    int step() { return sqlite3_step(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }
    std::string text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// What reading the file found: usable, not a database of ours (move it aside), or a problem of
// access (locked, I/O) that must never cost the player the file.
enum class ReadResult { ok, unreadable, failed };

// Only a file the game cannot get at, or a machine short of memory or disk, keeps the file as it
// is: any other error while reading is damaged content (a broken page, a value too long for any
// string), which no later try reads either, so keeping it would lose every save after it.
ReadResult classify(int rc) {
    const int primary = rc & 0xff;
    const bool passing = isAccessFailure(rc) || primary == SQLITE_NOMEM || primary == SQLITE_FULL;
    return passing ? ReadResult::failed : ReadResult::unreadable;
}

class Store {
public:
    ~Store() { disconnect(); } // process exit: no flush and no logging while statics go away

    std::mutex mutex;
    std::map<std::string, PlayerPrefs::Value, std::less<>> values;

    bool attached() const { return !file_.empty(); }

    void attach(const fs::path& file) {
        detach();
        file_ = file;
        values.clear();
        pending_.clear();
        clearPending_ = false;
        failing_ = false;
        readOnce_ = false;
        std::error_code ec;
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec); // a failure shows at open
        connect();
    }

    void detach() {
        if (!attached()) return;
        flush();
        disconnect();
        pending_.clear();
        clearPending_ = false;
        file_.clear();
    }

    void set(const std::string& key, PlayerPrefs::Value value) {
        auto it = values.find(key);
        if (it != values.end() && it->second == value) return; // unchanged: nothing to write
        values.insert_or_assign(key, std::move(value));
        pending_.insert(key);
    }

    void deleteAll() {
        values.clear();
        pending_.clear();
        clearPending_ = true;
    }

    void flush() {
        if (!attached() || (pending_.empty() && !clearPending_)) return;
        if (!db_ && !connect()) return;
        if (!writePending()) {
            const std::string why = error_;
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            fail("cannot save: " + why);
            // Reconnect at the next flush: that also copes with a file removed or damaged meanwhile.
            disconnect();
            return;
        }
        pending_.clear();
        clearPending_ = false;
        if (failing_) {
            log()->info("{}: saving works again", file_.string());
            failing_ = false;
        }
    }

private:
    // Opens the file, moving it aside first when it is not a readable database, and gets it ready
    // for writes. On failure the connection is closed and the next flush tries again.
    bool connect() {
        ReadResult result = foreignContent() ? ReadResult::unreadable : openAndLoad();
        if (result == ReadResult::unreadable) {
            const std::string why = error_;
            disconnect();
            if (!quarantine(why)) return false;
            // The fresh file has to receive everything the game holds, not only what is pending.
            for (const auto& entry : values) pending_.insert(entry.first);
            result = openAndLoad();
        }
        if (result != ReadResult::ok || !prepareForWrites()) {
            const std::string why = error_;
            disconnect();
            if (!readOnce_) readSnapshot();
            fail(why);
            return false;
        }
        return true;
    }

    void disconnect() {
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // SQLite deletes side files it cannot use when it opens a file that is no database, so such a
    // file is recognised by its header and moved aside before SQLite sees it.
    bool foreignContent() {
        std::ifstream in(file_, std::ios::binary);
        if (!in) return false; // missing or not readable: opening reports it
        char header[16] = {};
        in.read(header, sizeof header);
        const auto got = in.gcount();
        if (got == 0 || (got == sizeof header && std::memcmp(header, "SQLite format 3", sizeof header) == 0))
            return false; // empty (a new database) or a database
        error_ = "no database header";
        return true;
    }

    // A file the game may not write (a read-only folder or medium, a lock held elsewhere) still
    // holds the player's progress: it is read as it stands, and kept, while saving waits.
    void readSnapshot() {
        std::string why;
        db_ = openSnapshot(file_, why);
        if (db_ && load() == ReadResult::ok) {
            readOnce_ = true;
            log()->warn("{}: read without write access; {} values loaded", file_.string(), values.size());
        } else if (fs::exists(file_)) {
            log()->error("{}: cannot be read either ({}); this run starts from the defaults", file_.string(),
                         db_ ? error_ : why);
        }
        disconnect();
    }

    ReadResult openAndLoad() {
        const int rc =
            sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            error_ = fmt::format("cannot open: {}", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            return ReadResult::failed;
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // A file that is not a database only shows it at the first statement, a damaged header (an
        // unknown schema format: "unsupported file format") too. The full check, not the quick
        // one: keys out of order in the table's tree pass the quick check, and then a save updates
        // one copy of a key while reading finds another. The file is small; the check is quick.
        Statement check(db_, "PRAGMA integrity_check");
        if (!check.prepared()) return sqliteError(check.prepareResult());
        const int step = check.step();
        if (step != SQLITE_ROW) return sqliteError(step);
        if (const std::string verdict = check.text(0); verdict != "ok") {
            error_ = "integrity check: " + verdict;
            return ReadResult::unreadable;
        }
        const ReadResult loaded = load();
        // A header that allows reading only (a damaged write-version byte) would keep every later
        // save from the disk; what the file holds is in memory now and goes to a fresh file.
        if (loaded == ReadResult::ok && sqlite3_db_readonly(db_, "main") == 1 && ::access(file_.c_str(), W_OK) == 0) {
            error_ = "its header allows no writes";
            return ReadResult::unreadable;
        }
        return loaded;
    }

    ReadResult load() {
        // SQLite reads its schema's words in any case, so the look-up does too: a table it uses
        // must not be taken for a missing one.
        Statement exists(
            db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' COLLATE NOCASE AND name = 'prefs' COLLATE NOCASE");
        if (!exists.prepared()) return sqliteError(exists.prepareResult());
        const int found = exists.step();
        if (found == SQLITE_DONE) return ReadResult::ok; // a new file
        if (found != SQLITE_ROW) return sqliteError(found);

        Statement rows(db_, "SELECT key, value FROM prefs");
        if (!rows.prepared()) return sqliteError(rows.prepareResult()); // a prefs table of another shape
        std::map<std::string, PlayerPrefs::Value, std::less<>> loaded;
        int rc;
        while ((rc = rows.step()) == SQLITE_ROW) {
            const std::string key = rows.text(0);
            std::optional<PlayerPrefs::Value> value;
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 n = sqlite3_column_int64(rows.get(), 1);
                if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                    value = static_cast<int32_t>(n);
                break;
            }
            case SQLITE_TEXT: value = rows.text(1); break;
            default: break;
            }
            if (!value) {
                log()->warn("{}: key \"{}\" holds no 32-bit int or string; ignored", file_.string(), key);
                continue;
            }
            loaded.emplace(key, std::move(*value));
        }
        if (rc != SQLITE_DONE) return sqliteError(rc);
        // Values in memory are newer than the file's (an open retried after failed writes), and
        // after DeleteAll nothing of the file counts any more.
        if (!clearPending_) values.merge(loaded);
        readOnce_ = true;
        return ReadResult::ok;
    }

    bool prepareForWrites() {
        {
            Statement journal(db_, "PRAGMA journal_mode=WAL");
            if (!journal.prepared() || journal.step() != SQLITE_ROW) return recordError();
            if (const std::string mode = journal.text(0); mode != "wal")
                log()->warn("{}: journal mode is {} (no WAL on this file system)", file_.string(), mode);
        }
        // NORMAL under WAL: a commit is a write into the log, without a disk sync inside the
        // frame that saves; a committed value survives a killed process, and the database is
        // never damaged by a power cut (the log is synced at each checkpoint).
        if (!exec("PRAGMA synchronous=NORMAL") || !exec(kCreateTable)) return false;
        {
            Statement version(db_, "PRAGMA user_version");
            if (!version.prepared() || version.step() != SQLITE_ROW) return recordError();
            if (sqlite3_column_int(version.get(), 0) == 0 &&
                !exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str()))
                return false;
        }
        if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) return recordError();
        return true;
    }

    bool writePending() {
        if (!exec("BEGIN IMMEDIATE")) return false;
        if (clearPending_ && !exec("DELETE FROM prefs")) return false;
        for (const std::string& key : pending_) {
            const PlayerPrefs::Value& value = values.at(key);
            sqlite3_reset(upsert_);
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const auto* n = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int(upsert_, 2, *n);
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            const int rc = sqlite3_step(upsert_);
            sqlite3_reset(upsert_);
            if (rc != SQLITE_DONE) return recordError();
        }
        return exec("COMMIT");
    }

    // Moves the file and its side files aside together under one new name, so they can still be
    // opened as they were for a look at what went wrong.
    bool quarantine(const std::string& why) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const std::string base = file_.string() + ".corrupt-" + std::to_string(now);
        fs::path target = base;
        for (int n = 2; fs::exists(target); ++n) target = base + "." + std::to_string(n);

        if (const std::error_code ec = moveDatabase(file_, target)) {
            error_ = fmt::format("unreadable ({}) and cannot be moved aside: {}", why, ec.message());
            fail(error_);
            return false;
        }
        log()->error("{} is not a readable preferences database ({}); moved aside to {}, starting fresh",
                     file_.string(), why, target.string());
        return true;
    }

    bool exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
        error_ = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return false;
    }

    ReadResult sqliteError(int rc) {
        error_ = sqlite3_errmsg(db_);
        return classify(rc);
    }

    bool recordError() {
        error_ = sqlite3_errmsg(db_);
        return false;
    }

    // One error line per run of failures: a game saving every few seconds must not flood the log.
    void fail(const std::string& what) {
        if (failing_) return;
        failing_ = true;
        log()->error("{}: {}; progress is kept in memory and saved when writing works again", file_.string(), what);
    }

    fs::path file_; // empty: purely in memory
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::set<std::string> pending_;
    bool clearPending_ = false;
    bool failing_ = false;
    bool readOnce_ = false; // the file's values are in memory (since attach)
    std::string error_;
};

Store& store() {
    static Store instance;
    return instance;
}

} // namespace

void PlayerPrefs::open(const fs::path& databaseFile) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.attach(databaseFile);
}

void PlayerPrefs::close() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.detach();
}

bool PlayerPrefs::isOpen() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.attached();
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto* n = std::get_if<int32_t>(&it->second);
    return n ? *n : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.values.contains(key);
}

std::vector<std::pair<std::string, PlayerPrefs::Value>> PlayerPrefs::entries() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return {s.values.begin(), s.values.end()};
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.set(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.set(key, value);
}

void PlayerPrefs::DeleteAll() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.deleteAll();
}

void PlayerPrefs::Save() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.flush();
}

} // namespace engine
