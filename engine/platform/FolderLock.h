#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps one program at a time in a folder: an advisory lock on "<folder>/.lock", held while
// the object lives and released by the system when the process ends, however it ends.
class FolderLock {
public:
    enum class Result { Held, Taken, Unavailable };

    // Held: this object has the lock. Taken: another one has it (`error` says so).
    // Unavailable: the lock file cannot be made (a read-only folder, say); nothing is locked
    // and `error` says why.
    static Result Take(const std::filesystem::path& folder, std::unique_ptr<FolderLock>& lock,
                       std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace engine
