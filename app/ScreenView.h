#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/BootBar.h"
#include "app/LookView.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/ScreenReader.h"
#include "engine/world/WorldReader.h"

// What the player sees at one moment, read off the running game: the scene, the four
// counters, the boot bar while it fills, and the interface grouped by the overlay panel it
// belongs to (every open panel first, in the panel manager's order; other things by their top
// object and its child that holds them; drawing order inside a group), with every button that
// can be pressed numbered. The responses of a conversation menu keep the numbers their labels
// show ("1. ..."); the other buttons are numbered from 1 in that order, passing over those; then
// the world objects a finger can reach, with their screen points. While a full-screen
// advertisement plays it is all there is to see.
class ScreenView {
public:
    struct Counters {
        int money = 0;
        int crowns = 0;
        int gems = 0;
        int clothTickets = 0;
    };
    struct Entry {
        engine::ScreenItem item;
        int number = 0;  // 0: cannot be pressed now
    };
    struct Group {
        std::string name;
        bool panel = false;  // an open overlay panel, listed even when it shows nothing
        std::vector<Entry> entries;
    };

    static ScreenView Capture(engine::Engine& engine, BootBar& bar);

    // {"scene", "time", "paused", "counters", "bootBar", "look", "groups", "world"}, as a script's
    // screen answer shows it.
    void Write(engine::JsonWriter& json) const;
    nlohmann::ordered_json ToJson() const;
    // The same screen, whatever the game time.
    bool SameAs(const ScreenView& other) const;
    // For the terminal; buttons as "[n] label".
    std::string ToText() const;
    // The path of button `number`; empty when no button has that number.
    std::optional<std::string> ButtonPath(int number) const;
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    const std::string& Scene() const { return scene_; }
    const std::vector<Group>& Groups() const { return groups_; }
    const std::vector<engine::WorldItem>& World() const { return world_; }

private:
    void WriteFields(engine::JsonWriter& json, bool withTime) const;
    // The place of a numbered button.
    struct Button {
        int number = 0;
        std::size_t group = 0;
        std::size_t entry = 0;
    };

    void Add(engine::ScreenItem&& item);
    void NumberButtons();

    std::string scene_;
    double time_ = 0;
    bool paused_ = false;
    std::optional<Counters> counters_;
    std::optional<float> bootBar_;
    std::optional<LookView> look_;
    std::vector<Group> groups_;
    std::vector<engine::WorldItem> world_;
    std::vector<Button> buttons_;
};
