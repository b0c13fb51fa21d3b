/*
 * Keeps best scores, achievement progress and a queue of unsent posts in three SQLite tables. The
 * constructor opens the file and creates the tables, falling back to an in-memory database; if
 * that fails too, db_ stays null and the methods answer false, zero or empty. Each public method
 * takes mutex_ for its whole run and prepares its SQL through a local Query, which checks, binds,
 * steps and then finalizes itself before the lock is released. A queued post stays in its table
 * until drop is called with the id that queue or pending gave out.
 */
#include "engine/services/BoardStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>

namespace engine {

namespace {
auto& log() {
    static auto logger = Log::get("social");
    return logger;
}

// How long a statement waits on another connection's lock before SQLite reports it busy.
constexpr int kBusyTimeoutMs = 2000;
// The primary keys are what the ON CONFLICT clauses below rely on to keep one row per player and
// board, or per achievement. pending_posts has no such key, so equal posts queue side by side.
// AUTOINCREMENT never hands out a dropped id again, so a late drop cannot remove a newer post.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL,"
                                " score INTEGER NOT NULL, PRIMARY KEY(board, player)) WITHOUT ROWID;"
                                "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY NOT NULL,"
                                " progress REAL NOT NULL) WITHOUT ROWID;"
                                "CREATE TABLE IF NOT EXISTS pending_posts(id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                " board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL);";

// A prepared statement that finalizes itself; binds run left to right from 1.
class Query {
public:
    // With a null db or SQL that does not compile, stmt_ stays null. Callers test the query before
    // binding; row and run also test it themselves.
    Query(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            log()->error("board store: cannot prepare '{}': {}", sql, sqlite3_errmsg(db));
    }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the statement
    // runs. Returning the query lets binds chain in the order of ?1, ?2, ?3.
    Query& bind(const std::string& s) {
        sqlite3_bind_text(stmt_, ++slot_, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Query& bind(long long v) {
        sqlite3_bind_int64(stmt_, ++slot_, v);
        return *this;
    }
    Query& bind(double v) {
        sqlite3_bind_double(stmt_, ++slot_, v);
        return *this;
    }
    bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // For statements whose rows do not matter: finishing and yielding a row both count as success.
    bool run() {
        if (!stmt_) return false;
        const int rc = sqlite3_step(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }
    // The text must be fetched before its byte count, since sqlite3_column_bytes measures the form
    // the last conversion left. A NULL column becomes an empty string.
    std::string text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int slot_ = 0;
};
} // namespace

BoardStore::BoardStore(const std::filesystem::path& file) : where_(file.empty() ? ":memory:" : file.string()) {
    if (sqlite3_open(where_.c_str(), &db_) != SQLITE_OK || !exec("PRAGMA journal_mode=WAL") ||
        // A board may lose its last posts to a power cut, never its file; the frame that posts
        // does not wait for the disk.
        !exec("PRAGMA synchronous=NORMAL") || !exec(kSchema)) {
        log()->error("board store {}: cannot open: {}; boards are kept in memory this run", where_,
                     db_ ? sqlite3_errmsg(db_) : "out of memory");
        // A failed sqlite3_open usually still leaves a handle, kept so far for its error message.
        // It has to be closed before db_ is reused; closing null does nothing.
        sqlite3_close(db_);
        db_ = nullptr;
        where_ = ":memory:";
        if (sqlite3_open(where_.c_str(), &db_) != SQLITE_OK || !exec(kSchema)) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    if (db_) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

BoardStore::~BoardStore() { sqlite3_close(db_); }

bool BoardStore::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    log()->error("board store {}: {}", where_, error ? error : "failed");
    sqlite3_free(error);
    return false;
}

bool BoardStore::keepBest(const std::string& board, const std::string& player, long long score) {
    std::lock_guard lock(mutex_);
    // The upsert keeps the higher score: with 120 stored, a post of 90 leaves 120. The result is
    // still true then, because it reports that the statement ran, not that the record improved.
    Query q(db_, "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3) ON CONFLICT(board, player)"
                 " DO UPDATE SET score = max(score, excluded.score)");
    return q && q.bind(board).bind(player).bind(score).run();
}

bool BoardStore::setAchievement(const std::string& achievement, double progress) {
    std::lock_guard lock(mutex_);
    Query q(db_, "INSERT INTO achievements(id, progress) VALUES(?1, ?2) ON CONFLICT(id)"
                 " DO UPDATE SET progress = max(progress, excluded.progress)");
    // Progress is a percentage that can only rise: 130 is stored as 100, and a later 40 changes
    // nothing.
    return q && q.bind(achievement).bind(std::clamp(progress, 0.0, 100.0)).run();
}

double BoardStore::achievement(const std::string& achievement) {
    std::lock_guard lock(mutex_);
    Query q(db_, "SELECT progress FROM achievements WHERE id = ?1");
    return q && q.bind(achievement).row() ? q.real(0) : 0.0;
}

// Ranks count from 1 and both ends are included. It takes no lock because view already holds
// mutex_, which cannot be locked twice by one thread.
std::vector<BoardEntry> BoardStore::rows(const std::string& board, int firstRank, int lastRank) {
    // Equal scores share no rank: the earlier name alphabetically goes first.
    std::vector<BoardEntry> out;
    // Covers view with top 0, and keeps a negative LIMIT, which SQLite reads as no limit, out of
    // the query.
    if (lastRank < firstRank) return out;
    Query q(db_, "SELECT player, score FROM scores WHERE board = ?1 ORDER BY score DESC, player ASC"
                 " LIMIT ?2 OFFSET ?3");
    if (!q) return out;
    // Ranks 4 to 8 become LIMIT 5 OFFSET 3.
    q.bind(board).bind(static_cast<long long>(lastRank - firstRank + 1)).bind(static_cast<long long>(firstRank - 1));
    for (int rank = firstRank; q.row(); ++rank) out.push_back({rank, q.text(0), q.integer(1)});
    return out;
}

BoardView BoardStore::view(const std::string& board, const std::string& player, int top, int around) {
    std::lock_guard lock(mutex_);
    BoardView v;
    v.board = board;
    v.top = rows(board, 1, top);
    // Rank is one plus the number of players ahead, using the same tie rule as the ordering in
    // rows; change both together. With Ann 50, Bob 50 and Cy 40, only Ann is ahead of Bob, so he
    // is 2nd. A player without a score yields no row, and the around list stays empty.
    Query q(db_, "SELECT 1 + (SELECT count(*) FROM scores o WHERE o.board = s.board AND (o.score > s.score OR"
                 " (o.score = s.score AND o.player < s.player))) FROM scores s WHERE board = ?1 AND player = ?2");
    if (q && q.bind(board).bind(player).row()) v.playerRank = static_cast<int>(q.integer(0));
    // The window is cut at the top, not shifted: rank 2 with around 3 asks for ranks 1 to 5.
    if (v.playerRank > 0) v.around = rows(board, std::max(1, v.playerRank - around), v.playerRank + around);
    return v;
}

long long BoardStore::queue(const std::string& board, const std::string& player, long long score) {
    std::lock_guard lock(mutex_);
    Query q(db_, "INSERT INTO pending_posts(board, player, score) VALUES(?1, ?2, ?3)");
    if (!q || !q.bind(board).bind(player).bind(score).run()) {
        log()->error("board store {}: a post to '{}' could not be queued", where_, board);
        return 0;
    }
    // Read under the same lock as the insert, so another thread's post cannot replace the id in
    // between. Ids start at 1, which leaves 0 free to mean failure.
    return sqlite3_last_insert_rowid(db_);
}

std::vector<BoardStore::Pending> BoardStore::pending() {
    std::lock_guard lock(mutex_);
    std::vector<Pending> out;
    Query q(db_, "SELECT id, board, player, score FROM pending_posts ORDER BY id");
    while (q.row()) out.push_back({q.integer(0), q.text(1), q.text(2), q.integer(3)});
    return out;
}

void BoardStore::drop(long long id) {
    std::lock_guard lock(mutex_);
    Query q(db_, "DELETE FROM pending_posts WHERE id = ?1");
    if (q) q.bind(id).run();
}

} // namespace engine
