/*
 * Takes an flock on a folder's .lock file without waiting and gives the open descriptor to a
 * FolderLock, whose destructor closes it and so ends the lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::Result FolderLock::Take(const std::filesystem::path& folder,
                                    std::unique_ptr<FolderLock>& lock, std::string& error) {
    // Lets go of a lock the caller already holds: flock belongs to one opening of the file, so a
    // second opening would find it taken.
    lock.reset();
    const std::filesystem::path file = folder / ".lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make " + file.string() + " (" + std::strerror(errno) + ")";
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept because close may change errno.
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            error = folder.string() + " is in use by another game";
            return Result::Taken;
        }
        error = "cannot lock " + file.string() + " (" + std::strerror(code) + ")";
        return Result::Unavailable;
    }
    lock.reset(new FolderLock(fd));
    return Result::Held;
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace engine
