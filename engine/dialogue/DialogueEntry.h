#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/DialogueScript.h"
#include "engine/dialogue/Field.h"
#include "engine/dialogue/LocalizedText.h"

namespace engine {

struct DialogueEntry;

// A link from an entry to one that may follow it; it is followed only while its condition holds.
struct DialogueLink {
    int destinationId = 0;
    DialogueCondition condition;
    // Resolved when the database loads; never null in a loaded database.
    const DialogueEntry* destination = nullptr;
};

// A named operation the scene binds (see DialogueEvents), called when the entry is reached.
struct SceneEvent {
    std::string name;
    std::string argument;
};

// One node of a conversation: a line of a non-player character, or a response of the player.
struct DialogueEntry {
    static constexpr int kNoButtonPosition = -1;

    int id = 0;
    int conversationId = 0;
    int actorId = 0;
    std::optional<int> conversantId;
    bool isPlayer = false;
    LocalizedText text;
    // The label of the entry as a response button, when it differs from its text.
    LocalizedText menuText;
    // Its part of the conversation's `fields`.
    std::span<const Field> fields;
    // Its part of the conversation's `links`.
    std::span<const DialogueLink> links;
    DialogueScript script;
    std::vector<SceneEvent> events;
    // The response menu's fixed button this response goes to, when authored.
    int buttonPosition = kNoButtonPosition;

    // The response label in `language`: the menu text when there is one, else the text.
    std::string_view MenuLabel(std::string_view language) const {
        return menuText.Empty() ? text.Get(language) : menuText.Get(language);
    }
};

}  // namespace engine
