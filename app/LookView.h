#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "wardrobe/PlayerReloadingScript.h"

// The heroine's look as the scene shows her, in words: what the first active dressed avatar of
// the loaded scenes wears, by the catalogue's names. None in a scene without one.
class LookView {
public:
    static std::optional<LookView> Capture(const engine::Engine& engine);

    // {"outfit", "hair", "hairColor", "makeup", "necklace"}; null for a kind she shows none of.
    nlohmann::ordered_json ToJson() const;
    // "The heroine wears: outfit dress1, hairstyle bob1, hair colour colour_black, makeup
    // makeup_natural, necklace pearl"
    std::string ToText() const;

private:
    PlayerReloadingScript::Look look_;
};
