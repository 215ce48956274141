/*
 * Reads, writes, lists and deletes files, turning each system error into one log line through Fail
 * and a false or empty result. Both readers share ReadAll, and WriteAllText passes its bytes to
 * WriteAllBytes, which writes a temporary file, syncs it, renames it over the target and then
 * syncs the folder. That order is what keeps a half-written file from showing under the real name.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

void Fail(std::string_view action, const fs::path& path, std::string_view why) {
    Debug::LogError("Files: cannot " + std::string(action) + " '" + path.string() +
                    "': " + std::string(why));
}

// errno is overwritten by later calls, so this must run right after the call that failed.
std::string LastError() {
    return std::strerror(errno);
}

// write may take fewer bytes than asked: if it takes 4 of 10, data moves on by 4 and the loop
// offers the other 6. A signal that interrupts it is a retry, not a failure.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// So that the rename itself survives a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

template <class Container>
std::optional<Container> ReadAll(const fs::path& path) {
    std::error_code error;
    // A folder is turned down here without a system error, so it is logged as "no such file" too.
    if (!fs::is_regular_file(path, error)) {
        Fail("read", path, error ? error.message() : "no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("read", path, LastError());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    Container content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("read", path, LastError());
        return std::nullopt;
    }
    return content;
}

}  // namespace

Files::Path Files::DataFolder() {
    return Device::Current().persistentDataPath;
}

bool Files::Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const Path& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> Files::ReadAllText(const Path& path) {
    return ReadAll<std::string>(path);
}

bool Files::WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    if (!path.has_filename()) {
        Fail("write", path, "not a file path");
        return false;
    }
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    // The temporary file shares the target's folder because rename cannot cross file systems. For
    // "save.txt" the pattern is ".save.txt.XXXXXX", and mkstemp replaces the six X in place.
    std::string temporary = (folder / ('.' + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Fail("write", path, LastError());
        return false;
    }
    const bool written = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Taken before close, which could overwrite the errno of the failed write or sync.
    const std::string why = written ? std::string() : LastError();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // When the data was written, the failed call is close or rename and errno is still its
        // own; otherwise the reason kept above applies.
        Fail("write", path, written ? LastError() : why);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Files::WriteAllText(const Path& path, std::string_view text) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool Files::Delete(const Path& path) {
    std::error_code error;
    fs::remove(path, error);
    // A path that was already missing sets no error, so deleting it succeeds.
    if (error) {
        Fail("delete", path, error.message());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> Files::List(const Path& folder) {
    std::error_code error;
    std::vector<std::string> names;
    // The error is tested before the iterator, so a folder that fails halfway gives no partial
    // list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) {
        Fail("list", folder, error.message());
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        Fail("create folder", folder, error ? error.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool Files::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    // With the leading dot already refused, this turns down names such as "a..b".
    if (name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == '_';
    });
}

}  // namespace engine
