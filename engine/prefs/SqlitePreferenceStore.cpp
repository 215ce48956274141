/*
 * Keeps preferences in one SQLite table, with a kind beside each value so that reads are strictly
 * typed. Open checks the file first: a damaged one is moved aside and replaced, and one that
 * cannot be opened is copied into a database in memory. In that second state the store records
 * which keys changed, and each save point calls Reopen to bring them into the file. Single writes
 * commit without a sync, while SetStrings commits with one. The prepared statements are shared by
 * all calls, so each use must be reset before the next.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/time/WallClock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column holds TEXT, INTEGER or REAL; the kind says which accessor may read it.
enum class Column : int { String = 1, Int = 2, Float = 3 };

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 1000;
// The value column has no declared type, so SQLite keeps what is bound: the text "42" stays text
// and does not become an integer.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// sqlite3_close_v2 accepts null, and puts off the real close while statements of the connection
// are still open.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Leaves a reused statement ready for its next use, however the current one ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // The reset ends the statement's hold on its transaction. It does not clear the bindings,
        // which may point to text the caller is about to free, so that is a step of its own.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Runs a statement without parameters or rows; false when it is missing or fails.
bool Step(sqlite3_stmt* statement) {
    // A statement that could not be prepared is null, so callers can pass members on without
    // checking them.
    if (statement == nullptr) return false;
    StatementUse use(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

// Binds without copying (SQLITE_STATIC): the text must stay alive until the statement has been
// stepped and its bindings cleared, which StatementUse does at the end of the scope. The length is
// passed, so the view needs no closing zero.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
}

// Decides what Open does next: Ready is used, Damaged is moved aside and replaced by a fresh file,
// and Unavailable is left in place and tried again later.
enum class Outcome { Ready, Damaged, Unavailable };

// The handle is set only for Ready; in the other cases the reason says what went wrong.
struct OpenAttempt {
    DbHandle db;
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
    bool wal = false;
};

// Only content faults make a file damaged; a locked, unreadable or full disk says nothing
// about the data, so such a file is never moved.
Outcome Classify(int code) {
    // Extended result codes keep the primary code in the low byte: 267 & 0xff is 11, which is
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged
                                                                 : Outcome::Unavailable;
}

// The message is copied into the result before the caller's handle closes the connection that owns
// it. Without a connection the general text for the code is used.
OpenAttempt Failed(int code, sqlite3* db) {
    return OpenAttempt{nullptr, Classify(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// FULL syncs the log at each commit; NORMAL only at checkpoints and at the log's restart.
int SetSynchronous(sqlite3* db, bool full) {
    return sqlite3_exec(db, full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL",
                        nullptr, nullptr, nullptr);
}

// While it lives, the connection's commits sync the log (a save point's). SQLite takes the
// setting only outside a transaction, so it is made before BEGIN and undone after the end.
class FullSync {
public:
    explicit FullSync(sqlite3* db) : db_(db) { SetSynchronous(db_, true); }
    // Goes back to NORMAL whatever the setting was before, so two of these must not be nested on
    // one connection.
    ~FullSync() { SetSynchronous(db_, false); }
    FullSync(const FullSync&) = delete;
    FullSync& operator=(const FullSync&) = delete;

private:
    sqlite3* db_;
};

// Runs a statement that yields at most one interesting text (a pragma's answer).
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Takes the statement before the result is tested, so that each return below finalizes it;
    // null is accepted.
    StatementHandle statement(raw);
    if (rc != SQLITE_OK) return rc;
    result.clear();
    bool first = true;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // Later rows are stepped through but not kept, so an error after the first row is still
        // seen. A check that finds several faults reports its first one.
        if (!first) continue;
        first = false;
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        if (text != nullptr) result = reinterpret_cast<const char*>(text);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Layout { Preferences, Empty, Other };

// Looks at the schema without changing it, so a file about to be moved aside stays as it was.
int InspectLayout(sqlite3* db, Layout& layout) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(preferences)", -1, &raw, nullptr);
    StatementHandle columns(raw);
    if (rc != SQLITE_OK) return rc;
    const char* const expected[] = {"key", "kind", "value"};
    int count = 0;
    bool matches = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // In a table_info row, column 1 is the name and column 5 is the place in the primary key,
        // 0 for a column outside it.
        const unsigned char* name = sqlite3_column_text(columns.get(), 1);
        const int primaryKey = sqlite3_column_int(columns.get(), 5);
        // The count is tested first, which keeps a fourth column from reading past the three
        // expected names. For column 0 the primary key flag must be set, and for columns 1 and 2
        // it must be clear.
        if (count >= 3 || name == nullptr ||
            std::string_view(reinterpret_cast<const char*>(name)) != expected[count] ||
            (primaryKey != 0) != (count == 0)) {
            matches = false;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return rc;
    // table_info gives no rows for a missing table, so a count of 0 means there is no preferences
    // table, not that it has no columns.
    if (count > 0) {
        layout = matches && count == 3 ? Layout::Preferences : Layout::Other;
        return SQLITE_OK;
    }
    std::string objects;
    rc = QueryText(db, "SELECT count(*) FROM sqlite_master", objects);
    // Only a schema without any object counts as empty. A database with someone else's tables is
    // Other, so no table is added to it.
    layout = objects == "0" ? Layout::Empty : Layout::Other;
    return rc;
}

// Opens or creates the file, checks its content and layout, makes the table in an empty one, and
// switches to WAL. Nothing is changed until the checks have passed, because Open may still have to
// move the file aside.
OpenAttempt OpenFile(const fs::path& file) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails; owning it before the test
    // closes it and lets Failed read its message.
    DbHandle db(raw);
    if (rc != SQLITE_OK) return Failed(rc, db.get());
    // Closing never checkpoints into the file or deletes its WAL: a damaged file is kept exactly
    // as it was found, and a sound one keeps its log (see below).
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    std::string check;
    // Opening does not read the file yet, so a file that is no database shows up here as
    // SQLITE_NOTADB. A sound or brand-new file answers "ok".
    rc = QueryText(db.get(), "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Failed(rc, db.get());
    if (check != "ok") return OpenAttempt{nullptr, Outcome::Damaged, "check failed: " + check};
    Layout layout = Layout::Other;
    rc = InspectLayout(db.get(), layout);
    if (rc != SQLITE_OK) return Failed(rc, db.get());
    if (layout == Layout::Other) {
        return OpenAttempt{nullptr, Outcome::Damaged, "it holds other data than preferences"};
    }

    if (layout == Layout::Empty) {
        // Nothing is stored yet, so nothing can be lost: the table is made without a journal
        // or a sync, and the switch to WAL mode commits the file with one sync. The file must
        // hold the table and the WAL mark before any log exists, since SQLite drops the log of
        // an empty file.
        const std::string create = std::string(
                                       "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; ") +
                                   kCreateTable + "; PRAGMA synchronous=FULL";
        rc = sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failed(rc, db.get());
    }
    std::string mode;
    rc = QueryText(db.get(), "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return Failed(rc, db.get());
    if (mode != "wal") {
        Debug::LogWarning("Preferences: '" + file.string() + "' runs in journal mode '" + mode +
                          "' instead of WAL");
    }
    // Single writes are committed without a sync; a save point's commit syncs the log, which
    // makes every earlier commit durable with it, in order. Closing leaves the log as it is,
    // durable and read at the next start: a checkpoint and the log's deletion would cost three
    // syncs a start (the checkpoint's two, the next log's header), and the next log's file a
    // journaled sync at each commit that grows it.
    rc = SetSynchronous(db.get(), false);
    if (rc != SQLITE_OK) return Failed(rc, db.get());
    // The wal flag tells the caller whether it may hand the log to SqliteLogRoom, which must not
    // touch a rollback journal.
    return OpenAttempt{std::move(db), Outcome::Ready, {}, mode == "wal"};
}

// Appends to the name itself, where operator/ would add a path component: "prefs.db" and "-wal"
// give "prefs.db-wal", the name SQLite uses for the log.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Does not follow links, so a link to nowhere counts as existing and its name is not taken for a
// free one.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Each part has a fixed width, so hour 9 is written "09" and stamps sort by time. The usual result
// is 15 characters, well within the buffer, and snprintf would cut a longer one.
std::string Stamp(const DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", time.Year(), time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second());
    return text;
}

// Renames the file and its journal companions to the first free "<name>.corrupt-<stamp>[-n]".
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stem = ".corrupt-" + Stamp(WallClock::Now());
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Attempt 0 uses the plain stamp, attempt 1 adds "-1", and the last one tried ends in
        // "-999".
        const fs::path target =
            WithSuffix(file, attempt == 0 ? stem : stem + "-" + std::to_string(attempt));
        // rename silently replaces an existing file, so a name is free only when no companion file
        // has it either.
        if (Exists(target) || Exists(WithSuffix(target, "-wal")) ||
            Exists(WithSuffix(target, "-shm")) || Exists(WithSuffix(target, "-journal"))) {
            continue;
        }
        std::error_code ec;
        fs::rename(file, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // SQLite finds a log by the database's name. Left behind, the log would be met by the
        // fresh database at the old path, and the moved file would be without the commits that
        // exist only there.
        for (const char* companion : {"-wal", "-shm", "-journal"}) {
            const fs::path from = WithSuffix(file, companion);
            if (!Exists(from)) continue;
            fs::rename(from, WithSuffix(target, companion), ec);
            if (ec) {
                error = "moving " + from.string() + ": " + ec.message();
                // No path is returned, so Open falls back to memory instead of creating a database
                // next to a companion that could not be moved.
                return std::nullopt;
            }
        }
        return target;
    }
    error = "no free name";
    return std::nullopt;
}

// A copy of a database file and its WAL in a folder of its own under the temporary folder,
// removed with it.
class PrivateCopy {
public:
    // Sets file_ only after every copy has succeeded, so an empty File() stands for a failure at
    // any step. The folder is recorded before the copying starts, so the destructor also removes a
    // partial copy.
    explicit PrivateCopy(const fs::path& file) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "story-prefs-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr) {
            error_ = ec ? ec.message() : std::generic_category().message(errno);
            return;
        }
        folder_ = pattern;
        const fs::path copy = folder_ / file.filename();
        const fs::path log = WithSuffix(file, "-wal");
        // The log is copied as well because recent commits may be only there. Its index, the -shm
        // file, is not needed: SQLite builds it again from the log.
        if (!fs::copy_file(file, copy, ec) ||
            (Exists(log) && !fs::copy_file(log, WithSuffix(copy, "-wal"), ec))) {
            error_ = ec.message();
            return;
        }
        file_ = copy;
    }
    ~PrivateCopy() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    // Empty when the copy could not be made, and then Error() says why.
    const fs::path& File() const { return file_; }
    const std::string& Error() const { return error_; }

private:
    fs::path folder_;
    fs::path file_;
    std::string error_;
};

// For a path that is not empty the pointer belongs to the argument, so it is valid only as long as
// that path lives and is unchanged.
const char* DisplayName(const fs::path& file) {
    return file.empty() ? "memory" : file.c_str();
}

}  // namespace

// Each way out returns a store, so callers get no null. What varies is where the data goes: the
// file, a copy in memory that tries the file again, or plain memory for this run.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    const std::string name = file.string();
    const std::string fallback = "; keeping preferences in memory for this run";
    if (file.empty()) {
        Debug::LogError("Preferences: no file was given" + fallback);
        return OpenInMemory();
    }
    std::error_code ec;
    // A bare file name has no parent path, and then there is no folder to make.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Debug::LogError("Preferences: cannot create the folder of '" + name + "' (" + ec.message() +
                        ")" + fallback);
        return OpenInMemory();
    }
    // Caught here because to SQLite a folder is just a file it cannot open, which would lead to a
    // retry at each save point.
    if (fs::is_directory(file, ec)) {
        Debug::LogError("Preferences: '" + name + "' is a folder, not a file" + fallback);
        return OpenInMemory();
    }

    OpenAttempt attempt = OpenFile(file);
    if (attempt.outcome == Outcome::Damaged) {
        std::string moveError;
        const std::optional<fs::path> aside = MoveAside(file, moveError);
        if (!aside) {
            Debug::LogError("Preferences file '" + name + "' is damaged (" + attempt.reason +
                            ") and could not be moved aside (" + moveError + ")" + fallback);
            return OpenInMemory();
        }
        Debug::LogError("Preferences file '" + name + "' is damaged (" + attempt.reason +
                        "); kept it as '" + aside->string() + "' and started a fresh store");
        // The path is free now, so this attempt normally creates a new database and its table.
        attempt = OpenFile(file);
    }
    // Covers the first attempt and the one after moving a damaged file aside.
    if (attempt.outcome == Outcome::Unavailable) return OpenCopy(file, attempt.reason);
    // Reached when the second attempt finds damage again; the file is not moved a second time.
    if (attempt.outcome != Outcome::Ready) {
        Debug::LogError("Preferences: cannot open '" + name + "' (" + attempt.reason + ")" +
                        fallback);
        return OpenInMemory();
    }
    // release passes the connection to the store, whose destructor closes it from here on.
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(attempt.db.release(), file));
    if (!store->PrepareStatements()) {
        // Logged through the store because its connection holds the error message, and the store
        // is dropped on the next line.
        store->LogFailure("cannot prepare its statements" + fallback);
        return OpenInMemory();
    }
    if (attempt.wal) store->TakeOverLog();
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInMemory() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbHandle db(raw);
    if (rc == SQLITE_OK) sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
    // Without a connection the store is still built: its statements stay null, so reads find
    // nothing and writes return false.
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(rc == SQLITE_OK ? db.release() : nullptr, {}));
    if (!store->PrepareStatements()) {
        Debug::LogError(
            "Preferences: not even an in-memory store could be made; nothing will "
            "be kept");
    }
    return store;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenCopy(const fs::path& file,
                                                                       const std::string& reason) {
    std::unique_ptr<SqlitePreferenceStore> store = OpenInMemory();
    // A retry path that is not empty is what makes the store record its changes and try the file
    // at save points.
    store->retryFile_ = file;
    std::string error;
    std::string shown = "the saved progress is shown";
    // Tells a first start, where nothing is lost, from progress that exists but cannot be read.
    if (!Exists(file)) {
        shown = "there is no saved progress yet";
    } else if (!store->CopyRowsFrom(file, error)) {
        shown = "the saved progress cannot be read either (" + error + ")";
    }
    Debug::LogError("Preferences: '" + file.string() + "' cannot be opened for writing (" + reason +
                    "). Progress cannot be saved this run: " + shown +
                    ", and each save point tries the file again.");
    return store;
}

// Fills the database in memory with the file's rows in two tries, and the second one's error
// replaces the first one's.
bool SqlitePreferenceStore::CopyRowsFrom(const fs::path& file, std::string& error) {
    if (upsert_ == nullptr) {
        error = "no store in memory";
        return false;
    }
    // Read-only first, which sees the latest commits in the WAL; when even that is refused
    // (another process holds the file exclusively, a read-only folder without the WAL's index),
    // a private copy of the file and its WAL, which the file's locks do not stop.
    std::string uri = "file:";
    for (const char c : file.string()) {
        // These three characters have a meaning in a URI. Escaped as hex, '?' becomes "%3F", so
        // the rest of the path is not read as parameters.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    if (CopyRowsOf(uri + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error)) return true;
    const PrivateCopy copy(file);
    if (copy.File().empty()) {
        error = "no copy of it could be made: " + copy.Error();
        return false;
    }
    // Opened for writing, since SQLite has to build the log's index next to the copy. The copy's
    // folder lives until this call has returned and closed its connection.
    return CopyRowsOf(copy.File().string(), SQLITE_OPEN_READWRITE, error);
}

// Reads the table of another database row by row into db_ through the shared upsert, and keeps the
// texts in savedTexts_ as a picture of what the file holds.
bool SqlitePreferenceStore::CopyRowsOf(const std::string& name, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    DbHandle source(raw);
    sqlite3_stmt* rows = nullptr;
    if (rc == SQLITE_OK) {
        // A reader leaves the log to its writer.
        sqlite3_db_config(source.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = sqlite3_prepare_v2(source.get(), "SELECT key, kind, value FROM preferences", -1,
                                &rows, nullptr);
    }
    StatementHandle select(rows);
    if (rc == SQLITE_OK) {
        savedTexts_.clear();
        // An earlier try may have stopped halfway, so its rows and saved texts are removed before
        // this one starts.
        sqlite3_exec(db_, "DELETE FROM preferences", nullptr, nullptr, nullptr);
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            StatementUse use(upsert_);
            // Copies the value with its type, so no kind needs a case of its own. Parameters count
            // from 1 and columns from 0.
            sqlite3_bind_value(upsert_, 1, sqlite3_column_value(select.get(), 0));
            sqlite3_bind_value(upsert_, 2, sqlite3_column_value(select.get(), 1));
            sqlite3_bind_value(upsert_, 3, sqlite3_column_value(select.get(), 2));
            sqlite3_step(upsert_);
            const auto* key = sqlite3_column_text(select.get(), 0);
            const auto* text = sqlite3_column_text(select.get(), 2);
            // GetSavedString answers only for texts, so int and float rows are left out of the
            // picture.
            if (key != nullptr && text != nullptr &&
                sqlite3_column_int(select.get(), 1) == static_cast<int>(Column::String)) {
                savedTexts_[reinterpret_cast<const char*>(key)] = std::string(
                    reinterpret_cast<const char*>(text),
                    static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
            }
        }
        // Any other code means the reading broke off, which counts as a failure even if some rows
        // were copied.
        if (rc == SQLITE_DONE) return true;
    }
    error = source ? sqlite3_errmsg(source.get()) : sqlite3_errstr(rc);
    return false;
}

// Takes ownership of the connection, which may be null. The statements are prepared separately, so
// that the caller can react to a failure.
SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, fs::path file)
    : db_(db), file_(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The statements go first, since sqlite3_close_v2 would otherwise leave the connection open
    // behind them.
    FinalizeStatements();
    sqlite3_close_v2(db_);
}

void SqlitePreferenceStore::FinalizeStatements() {
    for (sqlite3_stmt** statement :
         {&select_, &upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
        // The pointer is cleared afterwards, so a second call does no harm and the null checks
        // elsewhere see the statement as missing.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

// Notes the key and not its value: Reopen reads the value from memory, so a key written three
// times brings over only its latest state. Without a file to retry nothing is noted.
void SqlitePreferenceStore::MarkUnsaved(std::string_view key) {
    if (!retryFile_.empty()) unsaved_.emplace(key);
}

// Tries to move from memory to the file. The changes of this run go into the file in one
// transaction, and only after its commit does the store give up the database in memory. A failure
// before that leaves the store as it was, ready for the next save point.
bool SqlitePreferenceStore::Reopen() {
    OpenAttempt attempt = OpenFile(retryFile_);
    // A damaged file is not moved aside here; the store just stays in memory.
    if (attempt.outcome != Outcome::Ready) return false;
    sqlite3* file = attempt.db.get();
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(file,
                       "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                       "value = excluded.value",
                       -1, &raw, nullptr);
    StatementHandle upsert(raw);
    raw = nullptr;
    sqlite3_prepare_v2(file, "DELETE FROM preferences WHERE key = ?1", -1, &raw, nullptr);
    StatementHandle remove(raw);
    // The results of the two prepares are not looked at, because a failed one leaves its statement
    // null.
    if (!upsert || !remove || select_ == nullptr) return false;

    // Set before BEGIN, so that the commit below waits for the disk.
    const FullSync durable(file);
    bool ok = sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The clearing comes before the keys. After DeleteAll and then a write to "a", the file is
    // emptied first and "a" is added to it; the other way round "a" would be lost.
    if (ok && clearedAll_) {
        ok = sqlite3_exec(file, "DELETE FROM preferences", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    for (auto key = unsaved_.begin(); ok && key != unsaved_.end(); ++key) {
        StatementUse read(select_);
        BindText(select_, 1, *key);
        const int found = sqlite3_step(select_);
        // The key still exists in memory, so its kind and value replace those in the file.
        if (found == SQLITE_ROW) {
            StatementUse write(upsert.get());
            BindText(upsert.get(), 1, *key);
            sqlite3_bind_value(upsert.get(), 2, sqlite3_column_value(select_, 0));
            sqlite3_bind_value(upsert.get(), 3, sqlite3_column_value(select_, 1));
            ok = sqlite3_step(upsert.get()) == SQLITE_DONE;
        } else {
            StatementUse write(remove.get());
            BindText(remove.get(), 1, *key);
            // SQLITE_DONE means the key was deleted during this run, so it is deleted from the
            // file too. A read error must not be taken for a deletion, hence the first test.
            ok = found == SQLITE_DONE && sqlite3_step(remove.get()) == SQLITE_DONE;
        }
    }
    if (!ok || sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Autocommit is off only while a transaction is open. SQLite may have ended it by itself
        // after an error, and then a ROLLBACK would fail.
        if (sqlite3_get_autocommit(file) == 0) {
            sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    }
    upsert.reset();
    remove.reset();
    // These statements belong to the database in memory and must go before it is closed.
    // PrepareStatements then makes them again for the file.
    FinalizeStatements();
    sqlite3_close_v2(db_);
    db_ = attempt.db.release();
    file_ = std::move(retryFile_);
    // A moved-from path has no promised content, and an empty retryFile_ is what ends the
    // recording of changes.
    retryFile_.clear();
    unsaved_.clear();
    clearedAll_ = false;
    // The picture of the file is out of date after the commit.
    savedTexts_.clear();
    if (!PrepareStatements()) {
        LogFailure("cannot prepare its statements after opening again");
        return false;
    }
    if (attempt.wal) TakeOverLog();
    Debug::Log("Preferences: '" + file_.string() +
               "' can be written again; progress is saved from now on.");
    return true;
}

// Hands the log to logRoom_ and makes its first reserve at once. Callers use it only when the file
// really runs in WAL mode.
void SqlitePreferenceStore::TakeOverLog() {
    std::string page;
    if (QueryText(db_, "PRAGMA page_size", page) != SQLITE_OK || page.empty()) return;
    // The answer is text such as "4096", which sets the frame size used to work out the log's
    // length.
    logRoom_.Attach(db_, std::strtoll(page.c_str(), nullptr, 10));
    if (!Step(begin_)) return;
    // Needs the write lock that BEGIN IMMEDIATE has just taken. With 4096-byte pages and no frames
    // yet, 16 frames need 32 + 16 * 4120 = 65952 bytes; a shorter log is filled up to 32 frames,
    // which is 131872 bytes.
    logRoom_.Reserve();
    Step(commit_);
}

// Stops at the first failure. Statements prepared before it stay in their members and are
// finalized with the store.
bool SqlitePreferenceStore::PrepareStatements() {
    if (db_ == nullptr) return false;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, "SELECT kind, value FROM preferences WHERE key = ?1"},
        {&upsert_,
         "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM preferences WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM preferences"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [target, sql] : statements) {
        // The persistent flag tells SQLite that the statement will be kept and used many times.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) !=
            SQLITE_OK) {
            return false;
        }
    }
    return true;
}

// sqlite3_errmsg speaks of the connection's latest call, so this has to run before a reset, a
// rollback or any other call replaces the message.
void SqlitePreferenceStore::LogFailure(std::string_view what) const {
    Debug::LogError("Preferences (" + std::string(DisplayName(file_)) + "): " + std::string(what) +
                    " (" + (db_ ? sqlite3_errmsg(db_) : "no database") + ")");
}

// Looks the key up and returns its value only when the stored kind matches T. The result is copied
// out before StatementUse resets the row it came from.
template <typename T>
std::optional<T> SqlitePreferenceStore::Read(std::string_view key) const {
    if (select_ == nullptr) return std::nullopt;
    StatementUse use(select_);
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    // No row means a missing key, which is normal and not logged.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogFailure("could not read '" + std::string(key) + "'");
        return std::nullopt;
    }
    const auto kind = static_cast<Column>(sqlite3_column_int(select_, 0));
    if constexpr (std::is_same_v<T, std::string>) {
        if (kind != Column::String || sqlite3_column_type(select_, 1) == SQLITE_NULL) {
            return std::nullopt;
        }
        // The pointer is fetched before the length, the order SQLite asks for. Text of length 0
        // may come back as null, and using the length keeps zero bytes inside a text.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 1));
        return std::string(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
    } else if constexpr (std::is_same_v<T, int>) {
        // An int read as a float, or the reverse, gives nothing; no conversion is tried.
        if (kind != Column::Int) return std::nullopt;
        return sqlite3_column_int(select_, 1);
    } else {
        if (kind != Column::Float) return std::nullopt;
        // SQLite stores a NaN as NULL.
        if (sqlite3_column_type(select_, 1) == SQLITE_NULL) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return static_cast<float>(sqlite3_column_double(select_, 1));
    }
}

// True for a key of any kind, even a NaN whose value is NULL, since only the row counts. A failed
// lookup is logged and gives false.
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (select_ == nullptr) return false;
    StatementUse use(select_);
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("could not look up '" + std::string(key) + "'");
    }
    return rc == SQLITE_ROW;
}

std::optional<std::string> SqlitePreferenceStore::GetString(std::string_view key) const {
    return Read<std::string>(key);
}

std::optional<int> SqlitePreferenceStore::GetInt(std::string_view key) const {
    return Read<int>(key);
}

std::optional<float> SqlitePreferenceStore::GetFloat(std::string_view key) const {
    return Read<float>(key);
}

std::optional<PreferenceStore::StoredValue> SqlitePreferenceStore::GetStored(
    std::string_view key) const {
    if (select_ == nullptr) return std::nullopt;
    StatementUse use(select_);
    BindText(select_, 1, key);
    const int rc = sqlite3_step(select_);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) LogFailure("could not read '" + std::string(key) + "'");
        return std::nullopt;
    }
    StoredValue stored;
    // A NULL value leaves the kind at Nothing and the text empty, so the result for a stored NaN
    // differs from that for a missing key. The type is tested before the read below, which may
    // convert the value.
    if (sqlite3_column_type(select_, 1) != SQLITE_NULL) {
        switch (static_cast<Column>(sqlite3_column_int(select_, 0))) {
            case Column::String:
                stored.kind = PreferenceStore::Kind::Text;
                break;
            case Column::Int:
                stored.kind = PreferenceStore::Kind::Int;
                break;
            case Column::Float:
                stored.kind = PreferenceStore::Kind::Float;
                break;
        }
        // For numbers SQLite writes the value out as text here: the integer 42 is returned as
        // "42".
        const auto* text = static_cast<const char*>(sqlite3_column_blob(select_, 1));
        stored.text.assign(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
    }
    return stored;
}

// Writes kind and value together, so that they cannot disagree. It neither logs nor opens a
// transaction: Write and SetStrings each report failure in their own way.
bool SqlitePreferenceStore::Upsert(std::string_view key, const Value& value) {
    if (upsert_ == nullptr) return false;
    StatementUse use(upsert_);
    BindText(upsert_, 1, key);
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Column::String));
        BindText(upsert_, 3, *text);
    } else if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Column::Int));
        sqlite3_bind_int(upsert_, 3, *number);
    } else {
        sqlite3_bind_int(upsert_, 2, static_cast<int>(Column::Float));
        // Each float fits a double exactly, so reading it back and narrowing it gives the same
        // number.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(std::get<float>(value)));
    }
    return sqlite3_step(upsert_) == SQLITE_DONE;
}

bool SqlitePreferenceStore::Write(std::string_view key, const Value& value) {
    // Outside SetStrings each upsert is its own transaction; SQLite undoes a failed one.
    if (!Upsert(key, value)) {
        LogFailure("could not save '" + std::string(key) + "'; the stored value is unchanged");
        return false;
    }
    // Only a write that succeeded is noted, since Reopen takes the value from this database.
    MarkUnsaved(key);
    // A later commit that succeeds ends the doubt left by a failed one.
    if (IsPersistent()) unsure_ = false;
    // In memory the value is kept for this run, but the caller hears false because it is not
    // saved.
    return IsPersistent();
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, value);
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, value);
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

// Does nothing when no transaction is open, as after a failed BEGIN or when SQLite has already
// rolled back by itself.
void SqlitePreferenceStore::RollBack() {
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) Step(rollback_);
}

// Writes the entries in one transaction: begin, room in the log, upserts, commit. Each failure
// goes through fail, which logs, rolls back and returns false.
bool SqlitePreferenceStore::SetStrings(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    if (entries.empty()) return IsPersistent();
    std::string keys;
    // Builds the list for the messages: the keys a and b give 'a', 'b'.
    for (const auto& entry : entries) keys += (keys.empty() ? "'" : ", '") + entry.first + "'";

    auto fail = [&](std::string_view step, std::string_view outcome) {
        // The message must be taken before the rollback replaces it.
        LogFailure("could not save " + keys + " (" + std::string(step) + "); " +
                   std::string(outcome));
        RollBack();
        return false;
    };
    constexpr std::string_view kUnchanged = "none of them were changed";
    // A save point is the one commit that waits for the disk.
    const FullSync durable(db_);
    // BEGIN IMMEDIATE takes the write lock now, so a busy file is noticed before any entry is
    // written, and Reserve may touch the log.
    if (!Step(begin_)) return fail("begin", kUnchanged);
    logRoom_.Reserve();
    for (const auto& [key, value] : entries) {
        // The cast picks the text form of Value without copying the string. When a key occurs
        // twice, the later entry replaces the earlier one.
        if (!Upsert(key, std::string_view(value))) return fail("writing '" + key + "'", kUnchanged);
    }
    if (!Step(commit_)) {
        // The commit may have reached the log on the disk, to be recovered at the next start.
        if (IsPersistent()) unsure_ = true;
        return fail("commit", "the save may or may not have been written");
    }
    // Must come before Reopen, which brings over only the keys noted here.
    for (const auto& entry : entries) MarkUnsaved(entry.first);
    // For a store in memory the save counts only if the file can be opened again and takes all the
    // changes noted so far.
    if (!IsPersistent()) return !retryFile_.empty() && Reopen();
    unsure_ = false;
    return true;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    bool done = false;
    if (delete_ != nullptr) {
        StatementUse use(delete_);
        BindText(delete_, 1, key);
        // Deleting a key that does not exist is also SQLITE_DONE, so it is not reported as a
        // failure.
        done = sqlite3_step(delete_) == SQLITE_DONE;
    }
    if (!done) LogFailure("could not delete '" + std::string(key) + "'");
    // Reopen finds no row for this key and so deletes it from the file as well.
    MarkUnsaved(key);
}

void SqlitePreferenceStore::DeleteAll() {
    if (!Step(deleteAll_)) LogFailure("could not delete all keys");
    // Keys noted earlier can stay: Reopen looks each one up in memory and finds only those written
    // after the clearing.
    if (!retryFile_.empty()) clearedAll_ = true;
}

PreferenceStore::Saving SqlitePreferenceStore::SavingState() const {
    if (!IsPersistent()) return Saving::Off;
    return unsure_ ? Saving::Unsure : Saving::On;
}

std::optional<std::string> SqlitePreferenceStore::GetSavedString(std::string_view key) const {
    // A store on the file reads the table itself. In memory the answer comes from the texts copied
    // when the run started, which later writes do not change, so it shows what a restart would
    // find.
    if (IsPersistent()) return GetString(key);
    const auto found = savedTexts_.find(key);
    if (found == savedTexts_.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
