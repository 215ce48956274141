#include "app/LookView.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"

namespace {
nlohmann::ordered_json NameOrNull(const std::string& name) {
    return name.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(name);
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
    if (yaw > 180) yaw -= 360;
    view.turn_ = std::round(yaw * 10) / 10;
    // -0 and -180 read as 0 and 180.
    if (view.turn_ == 0 || view.turn_ == -180) view.turn_ = std::abs(view.turn_);
    return view;
}

nlohmann::ordered_json LookView::ToJson() const {
    nlohmann::ordered_json json{{"outfit", NameOrNull(look_.outfit)},
                                {"hair", NameOrNull(look_.hair)},
                                {"hairColor", NameOrNull(look_.hairColor)},
                                {"makeup", NameOrNull(look_.makeup)},
                                {"necklace", NameOrNull(look_.necklace)}};
    if (turn_ != 0) json["turn"] = turn_;
    return json;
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
