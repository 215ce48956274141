/*
 * Answers lookups by id or by name through index maps that hold positions in the actor and
 * conversation vectors. An unknown key gives null; a found element is returned by address, which
 * holds until its vector regrows or is destroyed.
 */
#include "engine/dialogue/DialogueDatabase.h"

namespace engine {

const Actor* DialogueDatabase::FindActor(int id) const {
    auto it = actorsById_.find(id);
    return it == actorsById_.end() ? nullptr : &actors_[it->second];
}

const Actor* DialogueDatabase::FindActor(std::string_view key) const {
    auto it = actorsByKey_.find(key);
    return it == actorsByKey_.end() ? nullptr : &actors_[it->second];
}

const Conversation* DialogueDatabase::FindConversation(int id) const {
    auto it = conversationsById_.find(id);
    return it == conversationsById_.end() ? nullptr : &conversations_[it->second];
}

const Conversation* DialogueDatabase::FindConversation(std::string_view title) const {
    auto it = conversationsByTitle_.find(title);
    return it == conversationsByTitle_.end() ? nullptr : &conversations_[it->second];
}

}  // namespace engine
