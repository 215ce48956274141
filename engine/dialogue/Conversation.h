#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/dialogue/DialogueEntry.h"

namespace engine {

// A conversation of the database: its entries in authored order; the first one is where it
// starts.
struct Conversation {
    int id = 0;
    std::string title;
    // The actor and conversant the scene passes in when it starts the conversation.
    std::optional<int> actorId;
    std::optional<int> conversantId;
    std::vector<DialogueEntry> entries;
    // The file it was loaded from, for messages about it.
    std::string origin;
    // Entry id to its index in `entries`.
    std::unordered_map<int, std::size_t> entryIndex;

    const DialogueEntry* FindEntry(int entryId) const {
        auto it = entryIndex.find(entryId);
        return it == entryIndex.end() ? nullptr : &entries[it->second];
    }
    const DialogueEntry* StartEntry() const { return entries.empty() ? nullptr : &entries.front(); }
};

}  // namespace engine
