#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

// Choosing what to press next on a screen of the script mode ({"screen":...}), seeded, so a
// run can be played again. Every button that can be pressed has a weight; `Leaning::Story`
// weighs what moves the story on (the next line, a response, the level-end panel's button, an
// offer's refusal) far above the rest, so the chapters go by; `Leaning::None` presses any
// button as likely as any other.
namespace app_testing {

class PlayPolicy {
public:
    using Json = nlohmann::ordered_json;
    enum class Leaning { Story, None };

    struct Button {
        std::string group;
        std::string label;
        std::string path;
    };

    PlayPolicy(std::uint64_t seed, Leaning leaning) : random_(seed), leaning_(leaning) {}

    // The buttons of the screen that can be pressed, but the developer panel's (it hands out
    // crowns and jumps between scenes, which no player can).
    static std::vector<Button> Buttons(const Json& screen) {
        std::vector<Button> buttons;
        for (const Json& group : screen.value("groups", Json::array())) {
            const std::string name = group.value("name", "");
            if (name.rfind("Overlay/DebugPanel", 0) == 0) continue;
            for (const Json& item : group.value("items", Json::array())) {
                if (!item.contains("button")) continue;
                buttons.push_back({name, item.value("label", ""), item.value("path", "")});
            }
        }
        return buttons;
    }

    // A button to press; null when there is none.
    const Button* Pick(const std::vector<Button>& buttons) {
        if (buttons.empty()) return nullptr;
        std::vector<double> weights;
        for (const Button& button : buttons) weights.push_back(Weight(button));
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return &buttons[pick(random_)];
    }

    // A finger on a world object within reach: tapped (mostly), rubbed or held; where there is
    // none, held on the middle of the screen (a game played by holding).
    Json Gesture(const Json& screen) {
        const Json world = screen.value("world", Json::array());
        if (world.empty()) return {{"gesture", "hold"}, {"at", Json::array({540, 960})}, {"seconds", 2}};
        const Json& item = world[std::uniform_int_distribution<std::size_t>(0, world.size() - 1)(random_)];
        const int kind = std::uniform_int_distribution<int>(0, 5)(random_);
        if (kind < 4) return {{"gesture", "tap"}, {"at", item["name"]}};
        return {{"gesture", kind == 4 ? "rub" : "hold"}, {"at", item["name"]}, {"seconds", 1.5}};
    }

private:
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    double Weight(const Button& button) const {
        if (leaning_ == Leaning::None) return 1;
        const std::string& path = button.path;
        // The story's own way on.
        if (EndsWith(path, "Continue Button") || EndsWith(path, "ContinueButton")) return 100;
        if (button.label.size() > 2 && button.label[0] >= '1' && button.label[0] <= '9' &&
            button.label[1] == '.')
            return 40;
        // Offers and prompts turned down, advertisements seen out, sheets answered.
        for (const char* way : {"NoThanks", "Skip", "Close", "Later", "Cancel", "Watch", "Buy",
                                "Start", "Play", "Next", "OK", "Ok", "Done", "Confirm"}) {
            if (path.find(way) != std::string::npos || button.label.find(way) != std::string::npos)
                return 20;
        }
        // Sound, the level caption and the like: now and then.
        return 2;
    }

    std::mt19937_64 random_;
    Leaning leaning_;
};

}  // namespace app_testing
