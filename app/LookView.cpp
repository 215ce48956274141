/*
 * Reads the avatar's worn look and turn from the scene once, then renders that copy as JSON or as
 * a sentence. Capture brings the turn into one normal form, and both Write and Turned rely on it
 * when they test for exactly 0.
 */
#include "app/LookView.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/Transform.h"

namespace {
void NameOrNull(engine::JsonWriter& json, std::string_view key, const std::string& name) {
    json.Key(key);
    if (name.empty()) {
        json.Value(nullptr);
    } else {
        json.Value(name);
    }
}
std::string NameOrNone(const std::string& name) {
    return name.empty() ? "none" : name;
}
}  // namespace

std::optional<LookView> LookView::Capture(const engine::Engine& engine) {
    const auto* avatar = engine.FindObjectOfType<PlayerReloadingScript>();
    if (avatar == nullptr) return std::nullopt;
    LookView view;
    view.look_ = avatar->WornLook();
    double yaw = avatar->transform().localEulerAngles().y;
    // Angles past half a turn count the other way: 314.5 becomes -45.5.
    if (yaw > 180) yaw -= 360;
    // Rounding comes before the checks on 0 and -180, since it can produce them: -0.04 becomes -0,
    // and -179.97 becomes -180 and then 180.
    view.turn_ = std::round(yaw * 10) / 10;
    // -0 and -180 read as 0 and 180.
    if (view.turn_ == 0 || view.turn_ == -180) view.turn_ = std::abs(view.turn_);
    return view;
}

void LookView::Write(engine::JsonWriter& json) const {
    json.Object();
    NameOrNull(json, "outfit", look_.outfit);
    NameOrNull(json, "hair", look_.hair);
    NameOrNull(json, "hairColor", look_.hairColor);
    NameOrNull(json, "makeup", look_.makeup);
    NameOrNull(json, "necklace", look_.necklace);
    if (turn_ != 0) json.Member("turn", turn_);
    json.End();
}

std::string LookView::ToText() const {
    return "The heroine wears: outfit " + NameOrNone(look_.outfit) + ", hairstyle " +
           NameOrNone(look_.hair) + ", hair colour " + NameOrNone(look_.hairColor) + ", makeup " +
           NameOrNone(look_.makeup) + ", necklace " + NameOrNone(look_.necklace) + Turned();
}

std::string LookView::Turned() const {
    if (turn_ == 0) return {};
    char degrees[32];
    std::snprintf(degrees, sizeof degrees, "; turned %.1f degrees", turn_);
    return degrees;
}
