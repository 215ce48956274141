#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteLogRoom.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file, WAL journal. Every write is committed at once and survives
// the game being killed; SetStrings (a save point) also syncs the log, so once it returns true
// it and every write before it survive a power loss too.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Never fails. A damaged file (not a database, failing its check, another layout) is
    // logged, kept under "<name>.corrupt-<YYYYMMDD-HHMMSS>" together with its -wal/-shm files,
    // and replaced by a fresh store. A file that cannot be opened for writing (a read-only
    // folder, a lock held by another process past the busy timeout, a disk error) is left
    // alone: its rows are copied into memory, so this run reads the saved progress, it says
    // once that progress cannot be saved this run, and each SetStrings (a save point) tries
    // the file again, carrying this run's changes over when it opens. When there is no file
    // to use (none given, its folder cannot be made), the store lives in memory for this run.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // False while the store keeps its values in memory.
    bool IsPersistent() const { return !file_.empty(); }
    // The file in use; empty while in memory.
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<StoredValue> GetStored(std::string_view key) const override;

    // A failing write logs an error and leaves what was stored unchanged.
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    Saving SavingState() const override;
    std::optional<std::string> GetSavedString(std::string_view key) const override;

private:
    using Value = std::variant<std::string_view, int, float>;

    SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();
    // The fallback for a file that cannot be opened for writing.
    static std::unique_ptr<SqlitePreferenceStore> OpenCopy(const std::filesystem::path& file,
                                                           const std::string& reason);
    // Copies the file's rows into this in-memory store; false (with `error`) when unreadable.
    bool CopyRowsFrom(const std::filesystem::path& file, std::string& error);
    // The same from the database `name` opened with `flags`.
    bool CopyRowsOf(const std::string& name, int flags, std::string& error);
    // At a save point of the in-memory copy: opens the file for writing and moves this run's
    // changes into it in one transaction; false leaves everything as it was.
    bool Reopen();
    void MarkUnsaved(std::string_view key);

    bool PrepareStatements();
    // Only for a file in WAL mode: its checkpoints and the room in its log, made for the
    // first commits now.
    void TakeOverLog();
    void FinalizeStatements();
    template <typename T>
    std::optional<T> Read(std::string_view key) const;
    // Runs the upsert; the caller logs a failure.
    bool Upsert(std::string_view key, const Value& value);
    // True once committed to the file.
    bool Write(std::string_view key, const Value& value);
    void RollBack();
    void LogFailure(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    // The in-memory copy of a file that could not be opened for writing: that file, the keys
    // this run changed (or all of them, after DeleteAll), and the texts the file held.
    std::filesystem::path retryFile_;
    std::set<std::string, std::less<>> unsaved_;
    bool clearedAll_ = false;
    std::map<std::string, std::string, std::less<>> savedTexts_;
    bool unsure_ = false;
    SqliteLogRoom logRoom_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
