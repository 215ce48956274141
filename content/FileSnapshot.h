#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The bytes of some files as they read at one moment, to tell later whether every one of them
// still reads the same (a file that cannot be read counts as changed).
class FileSnapshot {
public:
    FileSnapshot() = default;
    static FileSnapshot Take(const std::vector<std::filesystem::path>& files);

    bool Unchanged() const;
    const std::vector<std::filesystem::path>& Files() const { return paths_; }

private:
    std::vector<std::filesystem::path> paths_;
    std::vector<std::optional<std::string>> bytes_;
};
