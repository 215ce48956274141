#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/dialogue/DialogueEntry.h"

namespace engine {

// A conversation of the database: its entries in authored order; the first one is where it
// starts.
struct Conversation {
    Conversation() = default;
    // Entries view the conversation's blocks: a copy would view the original's.
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;
    Conversation(Conversation&&) = default;
    Conversation& operator=(Conversation&&) = default;

    int id = 0;
    std::string title;
    // The actor and conversant the scene passes in when it starts the conversation.
    std::optional<int> actorId;
    std::optional<int> conversantId;
    std::vector<DialogueEntry> entries;
    // The links of all its entries, entry after entry: one block instead of one an entry.
    std::vector<DialogueLink> links;
    // Likewise the translations of their texts and menu texts, and their fields.
    std::vector<Translation> translations;
    std::vector<Field> fields;
    // The file it was loaded from, for messages about it.
    std::string origin;
    // Entry ids with their index in `entries`, sorted by id: authored ids mostly rise, so
    // building it appends, and it costs no allocation an entry.
    std::vector<std::pair<int, std::size_t>> entryIndex;

    // Where `entryId` is or would go in `entryIndex`.
    std::vector<std::pair<int, std::size_t>>::const_iterator EntryIndexAt(int entryId) const {
        return std::lower_bound(entryIndex.begin(), entryIndex.end(), entryId,
                                [](const auto& indexed, int id) { return indexed.first < id; });
    }
    const DialogueEntry* FindEntry(int entryId) const {
        const auto it = EntryIndexAt(entryId);
        return it == entryIndex.end() || it->first != entryId ? nullptr : &entries[it->second];
    }
    const DialogueEntry* StartEntry() const { return entries.empty() ? nullptr : &entries.front(); }
};

}  // namespace engine
