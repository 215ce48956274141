/*
 * Reads a list of files into memory and later compares each file on disk with that copy, byte for
 * byte. Take and Unchanged share one piecewise reader: the first appends each piece, the second
 * compares it and stops at a difference. The paths and the stored bytes are parallel vectors, so
 * index i means the same file in both.
 */
#include "content/FileSnapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads the file piece by piece into `take` (given each piece); false when it cannot be opened
// or read (a folder cannot) or `take` refuses a piece.
template <class Take>
bool ReadPieces(const std::filesystem::path& file, Take&& take) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char piece[16 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t count = ::read(fd, piece, sizeof piece);
        // A signal can interrupt a read before any byte arrives; that is no failure, so it is
        // tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        if (!take(piece, static_cast<std::size_t>(count))) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

FileSnapshot FileSnapshot::Take(const std::vector<std::filesystem::path>& files) {
    FileSnapshot snapshot;
    snapshot.paths_ = files;
    snapshot.bytes_.reserve(files.size());
    for (const std::filesystem::path& file : files) {
        std::string bytes;
        const bool read = ReadPieces(file, [&bytes](const char* piece, std::size_t count) {
            bytes.append(piece, count);
            return true;
        });
        snapshot.bytes_.push_back(read ? std::optional<std::string>(std::move(bytes))
                                       : std::nullopt);
    }
    return snapshot;
}

bool FileSnapshot::Unchanged() const {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (!bytes_[i]) return false;
        const std::string& then = *bytes_[i];
        std::size_t at = 0;
        const bool same = ReadPieces(paths_[i], [&](const char* piece, std::size_t count) {
            // The length test comes first and keeps memcmp inside the stored bytes: with 10 stored
            // and 8 matched, a piece of 3 is refused because 3 > 2.
            if (count > then.size() - at || std::memcmp(piece, then.data() + at, count) != 0)
                return false;
            at += count;
            return true;
        });
        // A file that has become shorter matches in every piece, so only the final offset shows
        // the missing end.
        if (!same || at != then.size()) return false;
    }
    return true;
}
