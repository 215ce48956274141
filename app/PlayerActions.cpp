#include "app/PlayerActions.h"

#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "app/AdScreen.h"
#include "app/PurchaseSheet.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/ui/ScreenReader.h"

namespace {

using engine::KeyCode;
using engine::SystemLanguage;

constexpr std::array<std::pair<std::string_view, KeyCode>, 18> kKeys{{
    {"0", KeyCode::Alpha0},
    {"1", KeyCode::Alpha1},
    {"2", KeyCode::Alpha2},
    {"3", KeyCode::Alpha3},
    {"4", KeyCode::Alpha4},
    {"5", KeyCode::Alpha5},
    {"6", KeyCode::Alpha6},
    {"7", KeyCode::Alpha7},
    {"8", KeyCode::Alpha8},
    {"9", KeyCode::Alpha9},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"Backspace", KeyCode::Backspace},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
}};

// Every member but Unknown, which no phone reports.
constexpr int kLanguageCount = static_cast<int>(SystemLanguage::Unknown);

SystemLanguage LanguageAt(int index) {
    return static_cast<SystemLanguage>(index);
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<KeyCode> KeyNamed(std::string_view name) {
    for (const auto& [known, key] : kKeys) {
        if (SameLetters(known, name)) return key;
    }
    return std::nullopt;
}

std::string KeyList() {
    std::string list;
    for (const auto& entry : kKeys) list += (list.empty() ? "" : ", ") + std::string(entry.first);
    return list;
}

}  // namespace

std::string PlayerActions::Tap(std::string_view pathOrLabel) {
    if (AdScreen::Showing()) {
        if (AdScreen::Press(pathOrLabel)) return {};
        return "an advertisement covers the screen; its buttons are \"" +
               std::string(AdScreen::kWatchLabel) + "\" and \"" + AdScreen::kCloseLabel + "\"";
    }
    if (PurchaseSheet::Showing()) {
        if (PurchaseSheet::Press(pathOrLabel)) return {};
        return "the store's purchase sheet covers the screen; its buttons are \"" +
               std::string(PurchaseSheet::kBuyLabel) + "\" and \"" + PurchaseSheet::kCancelLabel +
               "\"";
    }
    const auto result = engine::ScreenReader::Press(pathOrLabel);
    if (!result.pressed) return result.error;
    runner_.RunUntilInputLanded();
    return {};
}

std::string PlayerActions::Key(std::string_view name) {
    const auto key = KeyNamed(name);
    if (!key) return "no key \"" + std::string(name) + "\"; the keys are " + KeyNames();
    engine::Engine::Current().Input().PressKey(*key);
    runner_.RunUntilInputLanded();
    return {};
}

void PlayerActions::SetNetwork(bool online) {
    engine::Engine::Current().DeviceInfo().internetReachability =
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::NetworkReachability::NotReachable;
}

std::string PlayerActions::SetLanguage(std::string_view name) {
    for (int i = 0; i < kLanguageCount; ++i) {
        if (SameLetters(engine::SystemLanguageName(LanguageAt(i)), name)) {
            engine::Engine::Current().DeviceInfo().systemLanguage = LanguageAt(i);
            return {};
        }
    }
    return "no language \"" + std::string(name) + "\"; the languages are " + LanguageNames();
}

std::string PlayerActions::KeyNames() {
    return KeyList();
}

std::string PlayerActions::LanguageNames() {
    std::string list;
    for (int i = 0; i < kLanguageCount; ++i) {
        list += (list.empty() ? "" : ", ") + std::string(engine::SystemLanguageName(LanguageAt(i)));
    }
    return list;
}
