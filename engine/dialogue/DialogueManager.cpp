/*
 * Holds the one conversation system of the program in a function-local static and forwards the
 * manager's static calls to it. Starting a conversation looks up the title and entry in the
 * database, stops the one playing, picks an interface and hands these to a new runner; Continue
 * and SelectResponse then drive that runner. Variables, language, settings, event bindings and
 * notifications belong to the shared state, not to a runner. A database has to be set before a
 * conversation can start.
 */
#include "engine/dialogue/DialogueManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/dialogue/ConversationRunner.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"

namespace engine {

namespace {

struct System {
    std::shared_ptr<const DialogueDatabase> database;
    DialogueVariables variables;
    std::string language;
    DisplaySettings settings;
    DialogueEvents events;
    DialogueNotifications notifications;
    Handle<DialogueUI> ui;
    std::shared_ptr<ConversationRunner> runner;

    // Gathers the shared state a new runner works with; the values are listed in the order
    // ConversationRunner::Environment takes them.
    ConversationRunner::Environment Environment() {
        return {variables, events, notifications, settings, language};
    }
    // A runner that has finished may still be held here, so it counts only while it reports itself
    // active.
    ConversationRunner* Active() const {
        return runner && runner->IsActive() ? runner.get() : nullptr;
    }
};

System& TheSystem() {
    static System system;
    return system;
}

}  // namespace

void DialogueManager::ResetStatics() {
    System& system = TheSystem();
    system.runner.reset();
    system.ui = nullptr;
    system.language.clear();
    system.settings = DisplaySettings();
    system.events.Clear();
    system.notifications.Clear();
    // The database was left in place above, so the variables can restart from its values.
    system.variables = system.database ? system.database->InitialVariables() : DialogueVariables();
}

void DialogueManager::SetDatabase(std::shared_ptr<const DialogueDatabase> database) {
    System& system = TheSystem();
    system.database = std::move(database);
    ResetVariables();
}

bool DialogueManager::LoadDatabase(const std::vector<std::filesystem::path>& files) {
    auto result = DialogueDatabaseLoader::LoadFiles(files);
    // A failed load returns before SetDatabase, so neither the database nor the variables change.
    if (!result) return false;
    SetDatabase(std::move(result.database));
    return true;
}

const std::shared_ptr<const DialogueDatabase>& DialogueManager::Database() {
    return TheSystem().database;
}

void DialogueManager::SetLanguage(std::string code) {
    TheSystem().language = std::move(code);
}

const std::string& DialogueManager::Language() {
    return TheSystem().language;
}

void DialogueManager::SetDialogueUI(DialogueUI* ui) {
    TheSystem().ui = ui;
}

DialogueUI* DialogueManager::CurrentDialogueUI() {
    // An interface that was set wins; searching the scenes needs a running engine, so without one
    // the result is null.
    if (DialogueUI* ui = TheSystem().ui.Get()) return ui;
    return Engine::Running() ? Engine::Current().FindObjectOfType<DialogueUI>() : nullptr;
}

bool DialogueManager::StartConversation(std::string_view title, Transform* actor,
                                        Transform* conversant, std::optional<int> startEntryId) {
    System& system = TheSystem();
    const std::string quoted = '"' + std::string(title) + '"';
    if (!system.database) {
        Debug::LogError("No conversation database is loaded; cannot start " + quoted);
        return false;
    }
    const Conversation* conversation = system.database->FindConversation(title);
    if (conversation == nullptr) {
        Debug::LogError("No conversation titled " + quoted + " in the database");
        return false;
    }
    const DialogueEntry* start =
        startEntryId ? conversation->FindEntry(*startEntryId) : conversation->StartEntry();
    // Reached for an unknown startEntryId or, when none was given, for a conversation without a
    // start entry, which the message then reports as entry 0.
    if (start == nullptr) {
        Debug::LogError("Conversation " + quoted + " has no entry " +
                        std::to_string(startEntryId.value_or(0)));
        return false;
    }
    // Comes after every check that can refuse the start, so a failed start leaves the playing
    // conversation alone.
    StopConversation();
    DialogueUI* ui = CurrentDialogueUI();
    if (ui == nullptr) {
        Debug::LogWarning("No dialogue interface in the loaded scenes; conversation " + quoted +
                          " plays without one");
    }
    auto runner = ConversationRunner::Create(system.Environment(), system.database, *conversation,
                                             ui, actor, conversant);
    // Stored before Start, so calls that come back into the manager while it runs find this
    // runner; the local pointer keeps it alive should such a call replace the stored one.
    system.runner = runner;
    runner->Start(start);
    return true;
}

void DialogueManager::StopConversation() {
    if (ConversationRunner* runner = TheSystem().Active()) runner->Stop();
}

bool DialogueManager::IsConversationActive() {
    return TheSystem().Active() != nullptr;
}

const ConversationState* DialogueManager::CurrentState() {
    ConversationRunner* runner = TheSystem().Active();
    return runner != nullptr ? &runner->State() : nullptr;
}

void DialogueManager::Continue() {
    // The copied pointer keeps the runner alive through the call, even if that leads to another
    // conversation being started.
    if (auto runner = TheSystem().runner) runner->Continue();
}

void DialogueManager::SelectResponse(const Response& response) {
    if (auto runner = TheSystem().runner) runner->Choose(response);
}

DialogueValue DialogueManager::GetVariable(std::string_view name) {
    return TheSystem().variables.Get(name);
}

void DialogueManager::SetVariable(std::string_view name, DialogueValue value) {
    TheSystem().variables.Set(name, std::move(value));
}

void DialogueManager::ResetVariables() {
    System& system = TheSystem();
    system.variables = system.database ? system.database->InitialVariables() : DialogueVariables();
}

std::optional<std::string> DialogueManager::GetLocalizedActorField(std::string_view actorKey,
                                                                   std::string_view field) {
    System& system = TheSystem();
    if (!system.database) return std::nullopt;
    const Actor* actor = system.database->FindActor(actorKey);
    const LocalizedText* text = actor != nullptr ? actor->FindField(field) : nullptr;
    if (text == nullptr) return std::nullopt;
    return std::string(text->Get(system.language));
}

DisplaySettings& DialogueManager::Settings() {
    return TheSystem().settings;
}
DialogueEvents& DialogueManager::Events() {
    return TheSystem().events;
}
DialogueNotifications& DialogueManager::Notifications() {
    return TheSystem().notifications;
}

}  // namespace engine
