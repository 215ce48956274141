#pragma once

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/json/JsonWriter.h"
#include "wardrobe/PlayerReloadingScript.h"

// The heroine's look as the scene shows her, in words: what the first active dressed avatar of
// the loaded scenes wears, by the catalogue's names, and how far she has been turned about her
// up axis (the chooser's drag turns her). None in a scene without one.
class LookView {
public:
    static std::optional<LookView> Capture(const engine::Engine& engine);

    // {"outfit", "hair", "hairColor", "makeup", "necklace"}; null for a kind she shows none of;
    // "turn" too, in degrees, once she is turned from where the scene stood her.
    void Write(engine::JsonWriter& json) const;
    // "The heroine wears: outfit dress1, hairstyle bob1, hair colour colour_black, makeup
    // makeup_natural, necklace pearl", then "; turned -45.5 degrees" once she is turned.
    std::string ToText() const;

private:
    std::string Turned() const;

    PlayerReloadingScript::Look look_;
    // Degrees about her up axis, -180 to 180 to a tenth; 0 as the scene stands her.
    double turn_ = 0;
};
