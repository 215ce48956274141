#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/dialogue/ConversationState.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/dialogue/DialogueEvents.h"
#include "engine/dialogue/DialogueNotifications.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogue/DialogueValue.h"
#include "engine/dialogue/DisplaySettings.h"

namespace engine {

// The conversation system of the run: the database, the variables, the language, the scene
// event bindings, and the one conversation playing. A new engine starts with no conversation,
// no interface, no bindings or subscribers, the default language and the database's starting
// variables; the database itself stays loaded.
class DialogueManager {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Replaces the database; the variables go back to its starting values.
    static void SetDatabase(std::shared_ptr<const DialogueDatabase> database);
    // Loads the files as one database and uses it. On any problem (each one logged) the
    // current database stays.
    static bool LoadDatabase(const std::vector<std::filesystem::path>& files);
    static const std::shared_ptr<const DialogueDatabase>& Database();

    // The language code that picks the texts ("pt", "zh-Hans"); empty: the default texts.
    static void SetLanguage(std::string code);
    static const std::string& Language();

    // The interface conversations show in. Without one set, the first active DialogueUI of the
    // loaded scenes is used.
    static void SetDialogueUI(DialogueUI* ui);
    static DialogueUI* CurrentDialogueUI();

    // Starts the conversation titled `title` (stopping one that plays) at its first entry, or at
    // `startEntryId`. `actor` and `conversant` are its scene characters, when it has them.
    // False, logged, for an unknown title or entry or when no database is loaded.
    static bool StartConversation(std::string_view title, Transform* actor = nullptr,
                                  Transform* conversant = nullptr,
                                  std::optional<int> startEntryId = std::nullopt);
    static void StopConversation();
    static bool IsConversationActive();
    // The conversation playing, or null.
    static const ConversationState* CurrentState();
    // Moves the conversation on as the interface would: past the line shown, or with a choice
    // of the menu shown.
    static void Continue();
    static void SelectResponse(const Response& response);

    static DialogueValue GetVariable(std::string_view name);
    static void SetVariable(std::string_view name, DialogueValue value);
    static void ResetVariables();

    // The field `field` ("Name", ...) of the actor with key `actorKey` in the current language,
    // falling back to the default text. Null when there is no such actor or field.
    static std::optional<std::string> GetLocalizedActorField(std::string_view actorKey,
                                                             std::string_view field);

    static DisplaySettings& Settings();
    static DialogueEvents& Events();
    static DialogueNotifications& Notifications();
};

}  // namespace engine
