#include "app/LookView.h"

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
    return view;
}

nlohmann::ordered_json LookView::ToJson() const {
    return {{"outfit", NameOrNull(look_.outfit)},
            {"hair", NameOrNull(look_.hair)},
            {"hairColor", NameOrNull(look_.hairColor)},
            {"makeup", NameOrNull(look_.makeup)},
            {"necklace", NameOrNull(look_.necklace)}};
}

std::string LookView::ToText() const {
    return "The heroine wears: outfit " + NameOrNone(look_.outfit) + ", hairstyle " +
           NameOrNone(look_.hair) + ", hair colour " + NameOrNone(look_.hairColor) + ", makeup " +
           NameOrNone(look_.makeup) + ", necklace " + NameOrNone(look_.necklace);
}
