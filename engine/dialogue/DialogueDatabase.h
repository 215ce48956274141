#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/dialogue/Actor.h"
#include "engine/dialogue/Conversation.h"
#include "engine/dialogue/DialogueVariables.h"

namespace engine {

// The authored conversation content: actors, conversations and the starting values of the
// variables. Built only by DialogueDatabaseLoader, which checks every reference; entries point
// at each other, so a database is not copied (it is shared, read-only, by shared_ptr). Its
// texts, translations and field values are views of the texts of the files it was read from,
// which it keeps.
class DialogueDatabase {
public:
    DialogueDatabase() = default;
    DialogueDatabase(const DialogueDatabase&) = delete;
    DialogueDatabase& operator=(const DialogueDatabase&) = delete;
    DialogueDatabase(DialogueDatabase&&) = default;
    DialogueDatabase& operator=(DialogueDatabase&&) = default;

    const std::vector<Actor>& Actors() const { return actors_; }
    const std::vector<Conversation>& Conversations() const { return conversations_; }
    const DialogueVariables& InitialVariables() const { return initialVariables_; }

    const Actor* FindActor(int id) const;
    // By key: the default text of the actor's name.
    const Actor* FindActor(std::string_view key) const;
    const Conversation* FindConversation(int id) const;
    const Conversation* FindConversation(std::string_view title) const;

private:
    friend class DialogueDatabaseLoader;

    std::vector<Actor> actors_;
    std::vector<Conversation> conversations_;
    DialogueVariables initialVariables_;
    std::unordered_map<int, std::size_t> actorsById_;
    std::map<std::string, std::size_t, std::less<>> actorsByKey_;
    std::unordered_map<int, std::size_t> conversationsById_;
    std::map<std::string, std::size_t, std::less<>> conversationsByTitle_;
    std::vector<std::shared_ptr<const std::string>> sources_;
};

}  // namespace engine
