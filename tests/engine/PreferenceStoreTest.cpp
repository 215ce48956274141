/*
 * Checks the preference stores and the facade in front of them by what callers can observe:
 * returned values, captured log entries and the files left on disk. One set of typed tests runs
 * against both the in-memory and the SQLite store; the rest put the SQLite store in front of
 * damaged, locked, refusing or size-limited files. Durability is proved by closing a store and
 * opening its file again, so the order of closing and opening matters throughout. The wall clock,
 * the installed facade store, the file size limit and SQLite's default file system are
 * process-wide, and whatever changes one puts it back. The last test kills a separate writer
 * process repeatedly and checks that save points are whole and never go backwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqliteLogRoom.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"

// Handed to posix_spawn so that the crash child runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    // mkdtemp replaces the six X characters in place, so path_ is taken from the string only after
    // the call. ADD_FAILURE is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    // The error_code overload reports failure through its argument; an exception leaving a
    // destructor would end the whole test program.
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object is still
    // using it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, so callers that need the file to exist
// check that separately.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line opens it. Existing content is replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL over a connection of its own, which lets a test change a file behind the store's back.
// A failed ASSERT here returns from this helper only; the calling test goes on. The error text
// belongs to SQLite and is released with sqlite3_free, which accepts null.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// ---- Both stores behave alike -------------------------------------------------------------

struct MemoryStore {
    static std::unique_ptr<PreferenceStore> Open(const fs::path&) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
};

// Both kinds offer the same static Open, which is all the typed fixture needs from them. The
// memory kind ignores the folder; this one puts its database inside it.
struct SqliteStore {
    static std::unique_ptr<PreferenceStore> Open(const fs::path& folder) {
        return SqlitePreferenceStore::Open(folder / "prefs.db");
    }
};

// Member order matters: folder_ is built first because store_ opens inside it, and store_ is
// destroyed first, so the database is closed before its folder is removed. A further store kind
// joins these tests by being added to StoreKinds.
template <typename Kind>
class PreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder folder_;
    std::unique_ptr<PreferenceStore> store_ = Kind::Open(folder_.Path());
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds);

TYPED_TEST(PreferenceStoreTest, EachTypeReadsBackExactly) {
    // The fixture is a dependent base class in a typed test, so its members are reachable only
    // through this->.
    PreferenceStore& store = *this->store_;
    // The explicit length carries the string past the embedded zero byte, where a plain C string
    // would end. Quotes, a semicolon, a comment mark and non-ASCII text are in it too, and it
    // serves as key and value, so both must be stored as data and never spliced into SQL.
    const std::string awkward =
        std::string("quote ' \" ; DROP TABLE preferences; --\0tail", 42) + " 显示 <color=red>";
    store.SetString("name", "Ann");
    store.SetString("empty", std::string_view());
    store.SetString(awkward, awkward);
    store.SetInt("level", -7);
    store.SetInt("max", std::numeric_limits<int>::max());
    store.SetFloat("volume", 0.1f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("infinity", -std::numeric_limits<float>::infinity());

    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    // Compared with == on purpose: 0.1f has no exact binary form, so a store that rounded it
    // through short text could return a neighbouring float.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    // NaN is unequal to itself, so EXPECT_EQ could not pass. A missing value becomes 0.0f, which
    // is not NaN, and fails the check.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan").value_or(0.0f)));
    EXPECT_EQ(store.GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    // An empty text is a stored value: the key exists, whereas a missing key gives an empty
    // optional.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_FALSE(store.GetString("missing"));
}

// Values are not converted between types, even when it would lose nothing: the text "12", the
// integer 12 and the fraction 12.0 are each readable only as what they were written.
TYPED_TEST(PreferenceStoreTest, ReadingAsAnotherTypeGivesNothing) {
    PreferenceStore& store = *this->store_;
    store.SetString("text", "12");
    store.SetInt("number", 12);
    store.SetFloat("fraction", 12.0f);

    EXPECT_FALSE(store.GetInt("text"));
    EXPECT_FALSE(store.GetFloat("text"));
    EXPECT_FALSE(store.GetString("number"));
    EXPECT_FALSE(store.GetFloat("number"));
    EXPECT_FALSE(store.GetInt("fraction"));
    EXPECT_FALSE(store.GetString("fraction"));

    // A write of another type replaces the value and its type.
    store.SetInt("text", 5);
    EXPECT_EQ(store.GetInt("text"), 5);
    EXPECT_FALSE(store.GetString("text"));
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore& store = *this->store_;
    store.SetString("a", "1");
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that was never stored must do no harm; the checks below show that "b" is
    // untouched.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    // Clearing removes the entries but must leave the store able to take new ones.
    store.SetString("a", "again");
    EXPECT_EQ(store.GetString("a"), "again");
}

// GameData starts as an integer, so the batch must replace the type along with the value, which
// the last check confirms. The empty batch must neither fail nor disturb what the first one wrote.
TYPED_TEST(PreferenceStoreTest, SetStringsWritesEveryEntry) {
    PreferenceStore& store = *this->store_;
    store.SetInt("GameData", 1);
    store.SetStrings({{"GameData", "{\"level\":3}"}, {"PlayerData", "{}"}, {"Other", ""}});
    store.SetStrings({});
    EXPECT_EQ(store.GetString("GameData"), "{\"level\":3}");
    EXPECT_EQ(store.GetString("PlayerData"), "{}");
    EXPECT_EQ(store.GetString("Other"), "");
    EXPECT_FALSE(store.GetInt("GameData"));
}

// ---- The facade ---------------------------------------------------------------------------

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The facade keeps a plain pointer to a store that is local to the test body. Clearing it here
    // keeps the next test from reaching a store that no longer exists.
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledStoreWithDefaults) {
    engine::MemoryPreferenceStore store;
    engine::PlayerPrefs::Install(&store);
    engine::PlayerPrefs::SetString("User ID", "u-1");
    engine::PlayerPrefs::SetInt("RV_COUNT", 3);
    engine::PlayerPrefs::SetFloat("Volume", 0.5f);
    engine::PlayerPrefs::SetStrings({{"GameData", "{}"}});

    EXPECT_EQ(store.GetString("User ID"), "u-1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RV_COUNT"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameData"), "{}");
    // The default covers two cases: a key that is missing, and a key that holds another type.
    // "User ID" holds text, so GetInt gives 9, and "RV_COUNT" holds an integer, so GetString gives
    // "none".
    EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("User ID", 9), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetString("RV_COUNT", "none"), "none");
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("RV_COUNT", 1.5f), 1.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("missing"), "");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("RV_COUNT"));
    engine::PlayerPrefs::DeleteKey("RV_COUNT");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("RV_COUNT"));
    engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("User ID"));
}

// Reads without a store stay silent and give their defaults; only writes complain. The three
// writes give exactly three entries, so the batch of two keys must log once, not once per key.
TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndEachWriteLogsOneError) {
    engine::LogCapture log;
    EXPECT_EQ(engine::PlayerPrefs::GetString("User ID", "x"), "x");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RV_COUNT", 4), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Volume"), 0.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("User ID"));
    EXPECT_TRUE(log.Entries().empty());

    engine::PlayerPrefs::SetString("User ID", "u-1");
    engine::PlayerPrefs::SetStrings({{"GameData", "{}"}, {"PlayerData", "{}"}});
    engine::PlayerPrefs::DeleteAll();
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetString 'User ID'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetStrings"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DeleteAll"));
}

// ---- SQLite file handling -----------------------------------------------------------------

class SqliteStoreTest : public ::testing::Test {
protected:
    // The clock is fixed because the name of a file moved aside contains the time: this moment
    // becomes the suffix 20261226-094658 that the tests look for.
    void SetUp() override { engine::WallClock::Set(engine::DateTime(2026, 12, 26, 9, 46, 58)); }
    void TearDown() override { engine::WallClock::UseSystemTime(); }

    TempFolder folder_;
    // The "saves" folder is not created here, so a test that opens the store straight away also
    // relies on Open making the missing parent. Being built from folder_, this member must stay
    // declared after it.
    fs::path file_ = folder_.Path() / "saves" / "prefs.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
    engine::LogCapture log;
    {
        // The inner scope destroys the first store, closing its connection, so the reads further
        // down come from the file and not from a store still open.
        auto store = SqlitePreferenceStore::Open(file_);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->File(), file_);
        store->SetString("AppVersion", "1.0.3");
        store->SetInt("IAD_COUNT", 41);
        store->SetFloat("Volume", 0.75f);
        store->SetStrings({{"GameData", "{\"level\":2}"}, {"PlayerData", "{}"}});
        store->SetString("gone", "x");
        store->DeleteKey("gone");
    }
    auto store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(store->GetString("AppVersion"), "1.0.3");
    EXPECT_EQ(store->GetInt("IAD_COUNT"), 41);
    EXPECT_EQ(store->GetFloat("Volume"), 0.75f);
    EXPECT_EQ(store->GetString("GameData"), "{\"level\":2}");
    EXPECT_EQ(store->GetString("PlayerData"), "{}");
    EXPECT_FALSE(store->HasKey("gone"));
    // The streamed text is evaluated only when the check fails, that is when there is an entry, so
    // front() is never called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST_F(SqliteStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        const char* sql;  // builds a database of another layout, or null for garbage bytes
    };
    const Case cases[] = {
        {"garbage bytes", nullptr},
        {"foreign database", "CREATE TABLE scores (who TEXT, points INTEGER)"},
        {"other table layout", "CREATE TABLE preferences (key TEXT, value TEXT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder. With the clock fixed, a copy left by the previous
        // case would already hold the expected name and the next one would get a different name.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        std::string wal;
        if (c.sql == nullptr) {
            std::string garbage;
            // Gives the same bytes on every run: 7, 138, 13 and so on. Because 131 is odd, each
            // stretch of 256 bytes contains every byte value once.
            for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
            WriteBytes(file_, garbage);
            // A log file beside the damaged database must move aside with it: left in place, it
            // would sit next to the fresh database under the name SQLite uses for that database's
            // own log.
            wal = garbage.substr(0, 1000);
            WriteBytes(fs::path(file_.string() + "-wal"), wal);
        } else {
            Exec(file_, c.sql);
        }
        // Read before Open, since afterwards this path holds the fresh store's file.
        const std::string original = ReadBytes(file_);

        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(file_);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, file_.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));

        const fs::path aside = file_.string() + ".corrupt-20261226-094658";
        EXPECT_TRUE(log.Contains(LogLevel::Error, aside.string()));
        ASSERT_TRUE(fs::exists(aside));
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes, as
        // EXPECT_EQ would.
        EXPECT_TRUE(ReadBytes(aside) == original) << "the kept copy differs";
        if (!wal.empty()) {
            EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == wal) << "the kept WAL differs";
        }

        store->SetString("GameData", "{}");
        // The store is closed and the log emptied first, so the last check concerns the second
        // opening alone: the replacement file must open without any complaint.
        store.reset();
        log.Clear();
        store = SqlitePreferenceStore::Open(file_);
        EXPECT_EQ(store->GetString("GameData"), "{}");
        EXPECT_TRUE(log.Entries().empty());
    }
}

// The fixed clock forces a name clash: the copy's usual name is taken, so the newly moved file
// must get the same name with "-1" added, and the earlier copy must keep its content.
TEST_F(SqliteStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    fs::create_directories(file_.parent_path());
    const fs::path taken = file_.string() + ".corrupt-20261226-094658";
    WriteBytes(taken, "first copy");
    WriteBytes(file_, std::string(2048, 'x'));

    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(ReadBytes(taken), "first copy");
    EXPECT_TRUE(ReadBytes(taken.string() + "-1") == std::string(2048, 'x'));
    EXPECT_TRUE(store->IsPersistent());
}

TEST_F(SqliteStoreTest, UnusablePlaceFallsBackToMemory) {
    fs::create_directories(folder_.Path());
    WriteBytes(folder_.Path() / "plain-file", "not a folder");
    const fs::path asFolder = folder_.Path() / "is-a-folder";
    fs::create_directories(asFolder / "inside");
    // Three ways to be unusable: a parent that is a plain file, a path that is itself a folder
    // with content, and an empty path.
    const fs::path places[] = {folder_.Path() / "plain-file" / "saves" / "prefs.db", asFolder,
                               fs::path()};
    for (const fs::path& place : places) {
        SCOPED_TRACE(place.string());
        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(place);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, place.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
        store->SetStrings({{"GameData", "{}"}});
        store->SetInt("RV_COUNT", 2);
        EXPECT_EQ(store->GetString("GameData"), "{}");
        EXPECT_EQ(store->GetInt("RV_COUNT"), 2);
    }
    // Whatever stands in the way is not treated as a damaged database: neither the plain file nor
    // the folder may be moved, replaced or emptied.
    EXPECT_EQ(ReadBytes(folder_.Path() / "plain-file"), "not a folder");
    EXPECT_TRUE(fs::is_directory(asFolder / "inside"));
}

// GameData comes first in the batch and is not refused, so finding "old game" afterwards shows
// that the whole batch was undone and not just the refused key. Triggers on both insert and update
// refuse the key whichever way the store writes it.
TEST_F(SqliteStoreTest, FailingWriteLeavesStoredValuesAndRollsBackTheBatch) {
    auto store = SqlitePreferenceStore::Open(file_);
    store->SetStrings({{"GameData", "old game"}, {"PlayerData", "old player"}});
    // Another writer makes the file refuse one key, as a full disk or I/O fault would.
    Exec(file_,
         "CREATE TRIGGER refuse_insert BEFORE INSERT ON preferences WHEN NEW.key = 'PlayerData' "
         "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;"
         "CREATE TRIGGER refuse_update BEFORE UPDATE ON preferences WHEN NEW.key = 'PlayerData' "
         "BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");

    engine::LogCapture log;
    store->SetStrings({{"GameData", "new game"}, {"PlayerData", "new player"}});
    // The error names every key of the batch, not only the refused one, because none of them was
    // saved.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'GameData', 'PlayerData'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused by test"));
    log.Clear();
    store->SetString("PlayerData", "single");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'PlayerData'"));

    EXPECT_EQ(store->GetString("GameData"), "old game");
    EXPECT_EQ(store->GetString("PlayerData"), "old player");
    // The store is still usable after the failures.
    store->SetString("GameData", "later");
    store.reset();
    store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(store->GetString("GameData"), "later");
    EXPECT_EQ(store->GetString("PlayerData"), "old player");
}

// Another program holds the file exclusively while it lives.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // The order of the two statements matters. In WAL mode BEGIN EXCLUSIVE alone still lets
        // other connections read; exclusive locking mode, set before the file is first used, shuts
        // them out as well.
        EXPECT_EQ(sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    ~ExclusiveHolder() { Release(); }
    ExclusiveHolder(const ExclusiveHolder&) = delete;
    ExclusiveHolder& operator=(const ExclusiveHolder&) = delete;

    // Can be called more than once: db_ is null after the first call, so the destructor does
    // nothing when a test has already let go of the file.
    void Release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// Follows one run through a lock: the saved values are shown, changes are kept for the run but
// reported as unsaved, and the first save point after the lock is gone writes all of them
// together.
TEST_F(SqliteStoreTest, ALockedFileShowsItsProgressSavesNothingAndIsTriedAgainAtSavePoints) {
    {
        auto store = SqlitePreferenceStore::Open(file_);
        store->SetStrings({{"GameData", R"({"level":4})"}, {"PlayerData", "{}"}});
        store->SetInt("RV_COUNT", 3);
        store->SetString("Gone", "x");
    }
    // Taken after the first store has closed and before the second opens, so the second meets the
    // lock during Open.
    ExclusiveHolder holder(file_);
    engine::LogCapture log;
    auto store = SqlitePreferenceStore::Open(file_);
    // Said once, clearly; the saved progress is there to play on from.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("Progress cannot be saved this run: the saved progress "
                                         "is shown"),
              std::string::npos)
        << log.Entries()[0].text;
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(store->SavingState(), PreferenceStore::Saving::Off);
    EXPECT_EQ(store->GetString("GameData"), R"({"level":4})");
    EXPECT_EQ(store->GetInt("RV_COUNT"), 3);

    log.Clear();
    // False says the value did not reach the file, yet the run goes on with it. No further entry
    // is logged, as the state was announced at opening.
    EXPECT_FALSE(store->SetInt("RV_COUNT", 4));
    store->DeleteKey("Gone");
    EXPECT_FALSE(store->SetStrings({{"GameData", R"({"level":5})"}}));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    EXPECT_EQ(store->GetString("GameData"), R"({"level":5})");
    // The two getters differ while saving is off: GetString gives this run's value, level 5, and
    // GetSavedString what the file still holds, level 4.
    EXPECT_EQ(store->GetSavedString("GameData"), R"({"level":4})") << "what a restart reads";

    // Free again: the next save point carries this run's changes into the file.
    holder.Release();
    // This batch names only PlayerData, but the changed GameData, the new RV_COUNT and the
    // deletion of "Gone" must go with it; the reopened store below checks each of them.
    EXPECT_TRUE(store->SetStrings({{"PlayerData", R"({"outfitIndex":2})"}}));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->SavingState(), PreferenceStore::Saving::On);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "can be written again"));
    store.reset();
    store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(store->GetString("GameData"), R"({"level":5})");
    EXPECT_EQ(store->GetString("PlayerData"), R"({"outfitIndex":2})");
    EXPECT_EQ(store->GetInt("RV_COUNT"), 4);
    EXPECT_FALSE(store->HasKey("Gone"));
}

TEST_F(SqliteStoreTest, AStoredValueOfNoValueIsNoText) {
    // The temporary store is destroyed at the end of the statement, so its connection is closed
    // before Exec changes the row.
    SqlitePreferenceStore::Open(file_)->SetString("GameData", "{}");
    Exec(file_, "UPDATE preferences SET value = NULL WHERE key = 'GameData'");
    auto store = SqlitePreferenceStore::Open(file_);
    EXPECT_TRUE(store->HasKey("GameData"));
    // The key exists but has no text, so callers cannot take HasKey as a promise that GetString
    // gives a value. GetStored tells the two cases apart through its kind.
    EXPECT_EQ(store->GetString("GameData"), std::nullopt);
    const auto stored = store->GetStored("GameData");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->kind, PreferenceStore::Kind::Nothing);
}

// A size limit on files makes the log refuse to grow at the commit, as a full disk does: the
// commit's pages may already be in the log, so the store cannot say nothing was written.
TEST_F(SqliteStoreTest, AFailedCommitSaysTheSaveMayOrMayNotHaveBeenWritten) {
    auto store = SqlitePreferenceStore::Open(file_);
    ASSERT_TRUE(store->SetStrings({{"GameData", "old"}}));
    engine::LogCapture log;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write beyond the
    // limit fails with an error that SQLite can report.
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops, to 262144 bytes; the hard limit stays, so the old value can be
    // restored without special rights. The text saved next is 1048576 bytes, four times the limit.
    const rlimit small{256 * 1024, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = store->SetStrings({{"GameData", std::string(1 << 20, 'x')}});
    // The limit covers every file this process writes, so it is lifted before any check runs, and
    // the result waits in a variable until then.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "(commit); the save may or may not have been written"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "none of them were changed"));
    // Unsure is neither On nor Off: the file may hold the old or the new text. The next save that
    // succeeds settles it and brings the state back to On.
    EXPECT_EQ(store->SavingState(), PreferenceStore::Saving::Unsure);
    EXPECT_TRUE(store->SetStrings({{"GameData", "new"}}));
    EXPECT_EQ(store->SavingState(), PreferenceStore::Saving::On);
}

// Counts the syncs SQLite asks of the files it opens while this is its default file system.
class SyncCounter {
public:
    // Copies the base file system's table so that everything except opening keeps working as
    // before. szOsFile is the room SQLite sets aside for each open file, so it must cover this
    // wrapper plus the base's own object. Connections take the default file system when they open,
    // so a counter must be created before the store it watches.
    SyncCounter() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "sync-counter";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Connections opened through this table keep pointing at it, so they must be closed first. The
    // tests ensure this by declaring the counter before the store.
    ~SyncCounter() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    int syncs = 0;

private:
    // SQLite's file object, followed in memory by the base file system's.
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, and Of casts that pointer
        // back to the whole File.
        sqlite3_file file;
        SyncCounter* counter;
        // this + 1 is the first byte after the wrapper, where the base's object starts. With
        // 8-byte pointers the wrapper takes 16 bytes, so the real file lies at offset 16.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<SyncCounter*>(vfs->pAppData);
        File* counted = Of(file);
        counted->counter = self;
        // SQLite takes a non-null pMethods to mean that the file needs closing, so it stays null
        // until the base has really opened the file.
        counted->file.pMethods = nullptr;
        // The base gets its own table, not the wrapper's, because pAppData in the wrapper points
        // to this counter and not to what the base keeps there.
        const int rc = self->base_->xOpen(self->base_, name, counted->Real(), flags, outFlags);
        if (counted->Real()->pMethods == nullptr) return rc;
        // Starts from the base's table to keep its version number. The copy is shared by every
        // file this counter opens and is written again at each opening, so the wrappers find the
        // real methods through the file they are given, not through the counter.
        self->methods_ = *counted->Real()->pMethods;
        // SQLite wants plain function pointers, so these lambdas capture nothing; each finds the
        // real object, and where needed the counter, from the file pointer alone.
        self->methods_.xClose = [](sqlite3_file* f) {
            return Of(f)->Real()->pMethods->xClose(Of(f)->Real());
        };
        self->methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), data, amount, offset);
        };
        self->methods_.xWrite = [](sqlite3_file* f, const void* data, int amount,
                                   sqlite3_int64 offset) {
            return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), data, amount, offset);
        };
        self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), size);
        };
        self->methods_.xSync = [](sqlite3_file* f, int flags) {
            // Counts the request and then still passes it on, so the watched store syncs as it
            // would without the counter.
            ++Of(f)->counter->syncs;
            return Of(f)->Real()->pMethods->xSync(Of(f)->Real(), flags);
        };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size);
        };
        self->methods_.xLock = [](sqlite3_file* f, int level) {
            return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level);
        };
        self->methods_.xUnlock = [](sqlite3_file* f, int level) {
            return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), out);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) {
            return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real());
        };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real());
        };
        self->methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                                    void volatile** out) {
            return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), region, size, extend, out);
        };
        self->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), offset, n, flags);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* f) {
            Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real());
        };
        self->methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), deleteFlag);
        };
        self->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), offset, amount, out);
        };
        self->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), offset, page);
        };
        // Set last, when the table is complete; from here on SQLite's calls for this file go
        // through the wrappers.
        counted->file.pMethods = &self->methods_;
        return rc;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

// A fresh store has nothing to lose: its table is made without a journal, and the switch to
// WAL mode commits the file with one sync.
TEST_F(SqliteStoreTest, AFreshStoreIsMadeInWalModeWithOneSync) {
    SyncCounter counter;
    auto store = SqlitePreferenceStore::Open(file_);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(counter.syncs, 1);
    // Checked while the store is open, so a rollback journal still in use would be seen.
    EXPECT_FALSE(fs::exists(file_.string() + "-journal"));
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    // WAL mode is recorded in the database file, so a new connection reports what the store left
    // behind.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

// Only a save point waits for the disk: single writes sync nothing but the log's header when
// they start the log, and the save point's sync makes them durable with it.
TEST_F(SqliteStoreTest, OnlySavePointsSyncTheirCommits) {
    SyncCounter counter;
    auto store = SqlitePreferenceStore::Open(file_);
    // Later counts are measured from here, which keeps this test independent of how many syncs
    // opening takes.
    const int opened = counter.syncs;
    ASSERT_TRUE(store->SetString("User ID", "u1"));
    EXPECT_EQ(counter.syncs, opened + 1) << "the new log's header";
    ASSERT_TRUE(store->SetInt("IAD_COUNT", 1));
    ASSERT_TRUE(store->SetFloat("Volume", 0.5f));
    // Two more single writes leave the count where the first one put it; after that each
    // SetStrings adds exactly one, giving opened + 2 and opened + 3.
    EXPECT_EQ(counter.syncs, opened + 1);
    ASSERT_TRUE(store->SetStrings({{"GameData", "{}"}, {"PlayerData", "{}"}}));
    EXPECT_EQ(counter.syncs, opened + 2);
    ASSERT_TRUE(store->SetStrings({{"GameData", "{\"level\":2}"}}));
    EXPECT_EQ(counter.syncs, opened + 3);
    store.reset();

    store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(store->GetString("User ID"), "u1");
    EXPECT_EQ(store->GetInt("IAD_COUNT"), 1);
    EXPECT_EQ(store->GetString("GameData"), "{\"level\":2}");
    EXPECT_EQ(store->GetString("PlayerData"), "{}");
}

// A save point's sync costs about twice as much when its commit grows the log's file (the file
// system journals the new size with it): the log's file is filled ahead of the commits, kept
// when the store closes, and bounded by the checkpoints, which start the log over.
TEST_F(SqliteStoreTest, SavePointsWriteIntoALogFileMadeAheadAndBoundedByCheckpoints) {
    const fs::path log = file_.string() + "-wal";
    auto store = SqlitePreferenceStore::Open(file_);
    ASSERT_TRUE(store->SetStrings({{"GameData", "{}"}}));
    // Each round changes the stored text and so adds at least one page frame to the log. This many
    // rounds therefore pass the checkpoint threshold several times over.
    constexpr int kSavePoints = 3 * engine::SqliteLogRoom::kCheckpointFrames;
    int grown = 0;
    // The save point above has already made the log file; file_size would throw if there were
    // none.
    std::uintmax_t largest = fs::file_size(log);
    for (int round = 1; round <= kSavePoints; ++round) {
        const std::uintmax_t before = fs::file_size(log);
        ASSERT_TRUE(store->SetStrings({{"GameData", "{\"round\":" + std::to_string(round) + "}"}}));
        if (fs::file_size(log) != before) ++grown;
        largest = std::max(largest, fs::file_size(log));
    }
    // Growth is allowed in a few large steps only. A log extended by each commit would be counted
    // in nearly every round.
    EXPECT_LE(grown, 4) << "the log's file grew at " << grown << " of " << kSavePoints
                        << " save points";
    // A WAL frame is a 24-byte header followed by one page, here 4120 bytes, and the file begins
    // with a 32-byte header. The 16 extra frames allow 65920 bytes beyond the checkpoint
    // threshold.
    constexpr std::uintmax_t kFrameBytes = 24 + 4096;
    EXPECT_LE(largest, 32 + (engine::SqliteLogRoom::kCheckpointFrames + 16) * kFrameBytes)
        << "no checkpoint started the log over";
    store.reset();
    // SQLite normally deletes the log when the last connection closes. The store must leave it at
    // full size so that the next run starts with the room already made.
    EXPECT_EQ(fs::file_size(log), largest) << "closing gave the log's room up";
    store = SqlitePreferenceStore::Open(file_);
    EXPECT_EQ(store->GetString("GameData"), "{\"round\":" + std::to_string(kSavePoints) + "}");
}

// ---- Killed in the middle of save points --------------------------------------------------

const char* const kSaveKeys[] = {"GameData", "PlayerData", "RenovationData", "AllSceneData"};

// The crash child: opens the store, reports ready on its standard output, then saves forever.
class CrashChild {
public:
    explicit CrashChild(const fs::path& file) {
        int fds[2];
        // Close-on-exec keeps both pipe ends out of the child. Only the copy made on its standard
        // output stays open there, since dup2 clears the flag on the copy.
        if (pipe2(fds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe2 failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        // argv needs writable character arrays, so both texts are held in local strings that
        // outlive the spawn call.
        std::string program = PREFS_CRASH_CHILD;
        std::string argument = file.string();
        char* argv[] = {program.data(), argument.data(), nullptr};
        const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end: while it stayed open, the death of the child
        // would never show as end of file on the read end.
        close(fds[1]);
        readFd_ = fds[0];
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << program;
            // The pid is not meaningful after a failed spawn; -1 makes WaitReady return false and
            // keeps the destructor from sending a signal.
            pid_ = -1;
        }
    }
    ~CrashChild() {
        if (pid_ > 0) Kill();
        if (readFd_ >= 0) close(readFd_);
    }
    CrashChild(const CrashChild&) = delete;
    CrashChild& operator=(const CrashChild&) = delete;

    // True once the child has its store open; false if it ended or never got there.
    bool WaitReady() {
        if (pid_ <= 0) return false;
        pollfd ready{readFd_, POLLIN, 0};
        char byte = 0;
        // Waits up to 10 seconds. poll also returns 1 when the child closes its end without
        // writing, but read then gives 0 bytes, so a child that died early counts as not ready.
        return poll(&ready, 1, 10'000) == 1 && read(readFd_, &byte, 1) == 1;
    }

    // Returns the wait status.
    int Kill() {
        // Needs a running child: with pid_ at -1, kill would address every process this one may
        // signal. waitpid then collects the child, so it is gone and its file locks are released
        // before the store is opened again, and resetting pid_ keeps the destructor from
        // signalling a number that may since belong to another process.
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

// The same file is used through all the kills, so each child starts from what the previous one
// left. After each kill the store must open quietly, and its keys must either all come from one
// round or, before the first completed save point, all be absent.
TEST(SqlitePreferenceStoreCrash, SavePointsSurviveKillsAtRandomMoments) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
    // The fixed seed repeats the same delays, from 0 to 30 milliseconds; where a kill lands inside
    // a save still varies with the timing of the machine.
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30'000);
    int lastRound = 0;
    constexpr int kKills = 25;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            CrashChild child(file);
            ASSERT_TRUE(child.WaitReady()) << "the child did not open its store";
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            const int status = child.Kill();
            // Proves that the kill ended the child. One that crashed or exited earlier would leave
            // the test checking something other than an interrupted save.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the child ended by itself, status " << status;
        }

        engine::LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        // Recovering from an interrupted write is normal and must log nothing; an entry here would
        // mean the store saw the file as damaged or unusable.
        ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().text;

        std::vector<int> rounds;
        for (const char* key : kSaveKeys) {
            const std::optional<std::string> text = store->GetString(key);
            if (!text) continue;
            // With exceptions turned off, broken text gives a discarded value, so the check below
            // can name the key instead of the test ending in a throw.
            const nlohmann::json save = nlohmann::json::parse(*text, nullptr, false);
            ASSERT_FALSE(save.is_discarded()) << key << " is not whole JSON";
            const int round = save.value("round", -1);
            EXPECT_EQ(save.value("key", ""), key);
            // The payload's letter depends on the round: round 27 gives 27 % 26 = 1, the letter b,
            // 3000 times. Text mixed from two rounds or cut short would not match.
            EXPECT_EQ(save.value("payload", ""),
                      std::string(3000, static_cast<char>('a' + round % 26)));
            rounds.push_back(round);
        }
        // Finding nothing is acceptable only until a round has been seen; after that, saved data
        // must never vanish.
        if (rounds.empty()) {
            ASSERT_EQ(lastRound, 0) << "saved rounds disappeared";
            continue;
        }
        // The number is the length of kSaveKeys and has to change with it. Fewer keys would mean
        // that a batch was only partly stored.
        ASSERT_EQ(rounds.size(), 4u) << "a save point was stored in part";
        for (int round : rounds) ASSERT_EQ(round, rounds.front()) << "keys from different rounds";
        // An equal round is fine, since the kill may come before the new child completes a save
        // point; a lower one means that a finished save was undone.
        ASSERT_GE(rounds.front(), lastRound) << "a committed round was lost";
        lastRound = rounds.front();
    }
    // Without this, a run in which every kill came too early would pass without having checked any
    // saved data.
    EXPECT_GT(lastRound, 0) << "no save point completed before any kill";
    // Also confirms through the folder that no opening moved the database aside as damaged.
    for (const fs::path& entry : FilesIn(folder.Path())) {
        EXPECT_EQ(entry.filename().string().find(".corrupt-"), std::string::npos) << entry;
    }
}

}  // namespace
