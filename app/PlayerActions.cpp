/*
 * Turns named touches, keys, gestures and phone settings into engine input and device state. Tap
 * offers its name to a covering advertisement, else to the purchase sheet, else to the game's
 * screen. Perform finds its points through Locate and feeds the pointer down, moves and up. Input
 * given to the engine lands in the frames runner_ runs afterwards, so these methods run frames
 * before they return success.
 */
#include "app/PlayerActions.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "app/AdScreen.h"
#include "app/PurchaseSheet.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/ui/ScreenReader.h"
#include "engine/world/WorldReader.h"

namespace {

using engine::KeyCode;
using engine::SystemLanguage;

// KeyNamed matches these names in any letter case, and KeyList prints them in this order.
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
        // tolower is undefined for negative values, which a plain char beyond ASCII can have,
        // hence the casts.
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

// The order of the checks is the order of the layers: while an advertisement shows, neither the
// sheet nor the game's buttons can be reached, and a name that is not on the top layer is refused
// with the names that are. No frames are run here for a press on the advertisement or the sheet.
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

// Tries, in order, a given point, a world object's name, a screen item's path and a screen item's
// label. `error` is written only when all of them fail.
std::optional<engine::Vector2> PlayerActions::Locate(const Gesture::Place& place,
                                                     std::string& error) const {
    if (place.point) return place.point;
    if (auto item = engine::WorldReader::Find(place.name)) return item->screen;
    const auto items = engine::ScreenReader::Read();
    const engine::ScreenItem* found = nullptr;
    // Paths are compared over the whole list before any label, so an exact path wins even if an
    // earlier item has the same text as its label.
    for (const auto& item : items) {
        if (item.path == place.name) return item.center;
    }
    int matches = 0;
    for (const auto& item : items) {
        if (item.label != place.name) continue;
        found = &item;
        ++matches;
    }
    // A label counts only when it is unique: with two items labelled "OK" neither is picked, and
    // the error asks for a path or a point.
    if (matches == 1) return found->center;
    int worldMatches = 0;
    // Counted only to choose the message: several things of that name, or none.
    for (const auto& item : engine::WorldReader::Read()) worldMatches += item.name == place.name;
    error = matches > 1 || worldMatches > 1
                ? "\"" + place.name + "\" names several things; give a path or a screen point"
                : "nothing a finger can reach is called \"" + place.name + "\"";
    return std::nullopt;
}

void PlayerActions::Land() {
    runner_.RunUntilInputLanded();
}

// The down lands before the first move. Frames are numbered from 1, as `down` itself is the place
// for frame 0, and each move gets one frame of its own. The finger is left down; the caller lifts
// it.
void PlayerActions::Sweep(engine::Vector2 down, int frames,
                          const std::function<engine::Vector2(int)>& pointAt) {
    auto& input = engine::Engine::Current().Input();
    input.PointerDown(down);
    Land();
    for (int frame = 1; frame <= frames; ++frame) {
        input.PointerMove(pointAt(frame));
        runner_.RunFor(engine::Engine::kFrameTime);
    }
}

std::string PlayerActions::Perform(const Gesture& gesture) {
    if (AdScreen::Showing()) return "an advertisement covers the screen";
    auto& input = engine::Engine::Current().Input();
    std::string error;
    // A release without a place lifts the finger where it is, so there is nothing to locate.
    if (gesture.kind == Gesture::Kind::Release && !gesture.at.given()) {
        input.PointerUp(input.PointerPosition());
        Land();
        return {};
    }
    const auto at = Locate(gesture.kind == Gesture::Kind::Drag ? gesture.from : gesture.at, error);
    if (!at) return error;
    std::optional<engine::Vector2> to;
    if (gesture.kind == Gesture::Kind::Drag) {
        // Both ends are found before the finger goes down, so a drag with an unknown target fails
        // without touching the game.
        to = Locate(gesture.to, error);
        if (!to) return error;
    }
    // Rounds up to whole frames, so a part of a frame still gets one. The small subtraction
    // absorbs floating-point error: a quotient of 30.0000001 gives 30 frames, not 31, while 30.2
    // gives 31.
    const auto frames =
        static_cast<int>(std::ceil(gesture.seconds / engine::Engine::kFrameTime - 1e-6));
    switch (gesture.kind) {
        case Gesture::Kind::Tap:
            // Down and up are both given before any frame runs; the Land after the switch runs the
            // frames for the two.
            input.PointerDown(*at);
            input.PointerUp(*at);
            break;
        case Gesture::Kind::Press:
            input.PointerDown(*at);
            break;
        case Gesture::Kind::Move:
            input.PointerMove(*at);
            break;
        case Gesture::Kind::Release:
            input.PointerUp(*at);
            break;
        case Gesture::Kind::Hold:
            input.PointerDown(*at);
            // The down lands first, so the hold's seconds are counted after it.
            Land();
            runner_.RunFor(gesture.seconds);
            input.PointerUp(*at);
            break;
        case Gesture::Kind::Drag:
            // With 30 frames, frame 15 is halfway and frame 30 is exactly at the target. With 0
            // frames the function is not called, so nothing is divided by zero, and the finger
            // goes up at the target at once.
            Sweep(*at, frames, [&](int frame) {
                return *at + (*to - *at) * (static_cast<float>(frame) / static_cast<float>(frames));
            });
            input.PointerUp(*to);
            break;
        case Gesture::Kind::Rub:
            // Small circles about the point, two a second, as a finger rubs.
            Sweep(*at, frames, [&](int frame) {
                // 4 pi radians a second makes two turns: after an eighth of a second the angle is
                // pi / 2 and the finger is 24 units from the point along y.
                const double angle = 4 * std::numbers::pi * frame * engine::Engine::kFrameTime;
                return *at + engine::Vector2{static_cast<float>(24 * std::cos(angle)),
                                             static_cast<float>(24 * std::sin(angle))};
            });
            input.PointerUp(*at);
            break;
    }
    // Lands the last input of the gesture, which for most kinds is the up.
    Land();
    return {};
}
