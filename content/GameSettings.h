#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "economy/AdSettings.h"

// Build configuration of the outside services: keys and identifiers. A JSON asset of the
// content pack; a key can be overridden by an environment variable so a release build never
// keeps the real one in the pack.
struct GameSettings {
    std::string attributionAppKey;
    // The remote folder of the cross-promotion catalogue, ending with "/".
    std::string catalogueBaseURL;
    // Outgoing links: the maker's social pages and this game's store page.
    std::string instagramURL;
    std::string facebookURL;
    std::string tiktokURL;
    std::string appStoreURL;
    // The advertisement SDK key (STORY_AD_SDK_KEY overrides it), unit ids and debug switch.
    AdSettings ads;

    // Empty (logged) when the file is missing or malformed.
    static std::optional<GameSettings> Load(const std::filesystem::path& file);
};
