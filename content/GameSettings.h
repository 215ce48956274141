#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Build configuration of the outside services: keys and identifiers. A JSON asset of the
// content pack; a key can be overridden by an environment variable so a release build never
// keeps the real one in the pack.
struct GameSettings {
    std::string attributionAppKey;

    // Empty (logged) when the file is missing or malformed.
    static std::optional<GameSettings> Load(const std::filesystem::path& file);
};
