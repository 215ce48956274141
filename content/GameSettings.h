#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "economy/AdSettings.h"
#include "engine/json/Fields.h"

// Build configuration of the outside services: keys and identifiers. A JSON asset of the
// content pack, one member per field ("ads" holds the advertisement settings); a key can be
// overridden by an environment variable so a release build never keeps the real one in the pack.
struct GameSettings {
    std::string attributionAppKey;
    // The remote folder of the cross-promotion catalogue, ending with "/".
    std::string catalogueBaseURL;
    // Outgoing links: the maker's social pages and this game's store page.
    std::string instagramURL;
    std::string facebookURL;
    std::string tiktokURL;
    std::string appStoreURL;
    // The end-of-content screen's support address and the maker's other game (an attribution
    // link).
    std::string supportMail;
    std::string otherGameURL;
    // The advertisement SDK key (STORY_AD_SDK_KEY overrides it), unit ids and debug switch.
    AdSettings ads;

    static constexpr auto Fields() {
        return std::tuple{
            engine::RecordField{"attributionAppKey", &GameSettings::attributionAppKey},
            engine::RecordField{"catalogueBaseURL", &GameSettings::catalogueBaseURL},
            engine::RecordField{"instagramURL", &GameSettings::instagramURL},
            engine::RecordField{"facebookURL", &GameSettings::facebookURL},
            engine::RecordField{"tiktokURL", &GameSettings::tiktokURL},
            engine::RecordField{"appStoreURL", &GameSettings::appStoreURL},
            engine::RecordField{"supportMail", &GameSettings::supportMail},
            engine::RecordField{"otherGameURL", &GameSettings::otherGameURL},
            engine::RecordField{"ads", &GameSettings::ads}};
    }

    // Empty (logged with the place at fault, never a value: it may be a secret) when the file
    // is missing or malformed.
    static std::optional<GameSettings> Load(const std::filesystem::path& file);
    // The same without the environment's overrides, which ApplyEnvironment adds.
    static std::optional<GameSettings> ReadFile(const std::filesystem::path& file);
    void ApplyEnvironment();
    // The same from a text, `origin` naming it in messages; no environment override.
    static std::optional<GameSettings> Parse(std::string_view json, std::string_view origin);
};
