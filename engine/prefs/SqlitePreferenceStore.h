#pragma once

#include <filesystem>
#include <memory>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file, WAL journal with a full sync on every commit, so a write
// survives a crash or power loss once it has returned.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Never fails. A damaged file (not a database, failing its check, another layout) is
    // logged, kept under "<name>.corrupt-<YYYYMMDD-HHMMSS>" together with its -wal/-shm files,
    // and replaced by a fresh store. When no file can be used (its folder cannot be made, it is
    // locked or unreadable), the file is left alone and the store lives in memory for this run.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // False for the in-memory fallback.
    bool IsPersistent() const { return !file_.empty(); }
    // The file in use; empty for the in-memory fallback.
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;

    // A failing write logs an error and leaves what was stored unchanged.
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    using Value = std::variant<std::string_view, int, float>;

    SqlitePreferenceStore(sqlite3* db, std::filesystem::path file);
    static std::unique_ptr<SqlitePreferenceStore> OpenInMemory();

    bool PrepareStatements();
    template <typename T>
    std::optional<T> Read(std::string_view key) const;
    // Runs the upsert; the caller logs a failure.
    bool Upsert(std::string_view key, const Value& value);
    void Write(std::string_view key, const Value& value);
    void RollBack();
    void LogFailure(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
