#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files under the application's persistent data folder (Device::persistentDataPath; a
// temporary folder in tests). No operation throws: a failure returns false or nullopt and
// leaves one error line in the log.
class Files {
public:
    using Path = std::filesystem::path;

    // Device::Current().persistentDataPath.
    static Path DataFolder();

    // A file or a folder.
    static bool Exists(const Path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const Path& path);
    static std::optional<std::string> ReadAllText(const Path& path);

    // Atomic: the data goes to a temporary file in the same folder, is flushed to disk and
    // renamed over `path`, so `path` holds either its old content or all of the new. The folder
    // must exist.
    static bool WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);
    static bool WriteAllText(const Path& path, std::string_view text);

    // Removes a file or an empty folder; true when nothing is left at `path`.
    static bool Delete(const Path& path);
    // Names of the entries of a folder, sorted.
    static std::optional<std::vector<std::string>> List(const Path& folder);
    // Makes the folder and any missing parents; true when it exists afterwards.
    static bool CreateFolder(const Path& folder);

    // A name that stays inside the folder it is joined to: not empty, at most 255 bytes, only
    // ASCII letters, digits, '.', '-' and '_', not starting with '.', without "..".
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace engine
