#pragma once

#include <string_view>
#include <vector>

#include "engine/dialogue/LocalizedText.h"

namespace engine {

// A character of the conversation database. The default text of `name` is the actor's key:
// scenes and scripts name the actor by it; its translations are the displayed names.
struct Actor {
    struct LocalizedField {
        std::string_view title;
        LocalizedText value;
    };

    Actor() = default;
    // Its texts view `translations`: a copy would view the original's.
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    Actor(Actor&&) = default;
    Actor& operator=(Actor&&) = default;

    static constexpr std::string_view kNameField = "Name";

    int id = 0;
    LocalizedText name;
    bool isPlayer = false;
    std::vector<LocalizedField> fields;
    // The translations of its name and fields, one block.
    std::vector<Translation> translations;

    std::string_view Key() const { return name.Default(); }

    // The localised field `title`; "Name" is the actor's name. Null when there is none.
    const LocalizedText* FindField(std::string_view title) const {
        if (title == kNameField) return &name;
        for (const LocalizedField& field : fields) {
            if (field.title == title) return &field.value;
        }
        return nullptr;
    }
};

}  // namespace engine
