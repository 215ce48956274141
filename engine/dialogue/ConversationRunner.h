#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/dialogue/ConversationState.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/dialogue/DialogueEvents.h"
#include "engine/dialogue/DialogueNotifications.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogue/DisplaySettings.h"

namespace engine {

// Plays one conversation. Entering an entry runs its script, then its scene events; an entry
// with text in the current language shows as a line until the player continues, one without
// text is passed through. What follows an entry is decided when it is left: the first link to
// a non-player entry whose condition holds, else a menu of the player entries whose links hold,
// else the end. The chosen response is entered like any entry (shown again as the player's line
// only when the settings say so).
//
// Every call into the interface, the scene events and the notifications may stop this
// conversation or start another; the runner checks after each and goes no further then.
class ConversationRunner : public std::enable_shared_from_this<ConversationRunner> {
public:
    // The state of the conversation system the runner reads and changes; it outlives the runner.
    struct Environment {
        DialogueVariables& variables;
        DialogueEvents& events;
        DialogueNotifications& notifications;
        const DisplaySettings& settings;
        const std::string& language;
    };

    // A runner for `conversation` of `database`, showing through `ui` (none: driven only through
    // Continue and Choose). `actor` and `conversant` are the scene objects of the conversation's
    // actor and conversant.
    static std::shared_ptr<ConversationRunner> Create(
        Environment environment, std::shared_ptr<const DialogueDatabase> database,
        const Conversation& conversation, DialogueUI* ui, Transform* actor, Transform* conversant);
    ~ConversationRunner();
    ConversationRunner(const ConversationRunner&) = delete;
    ConversationRunner& operator=(const ConversationRunner&) = delete;

    // Plays from `start`, an entry of this conversation (its first entry when null). Once.
    void Start(const DialogueEntry* start = nullptr);
    // The player is done with the line shown; ignored at any other time.
    void Continue();
    // The player took `response`; ignored unless it is an enabled choice of the menu shown.
    void Choose(const Response& response);
    void Stop();

    bool IsActive() const { return active_; }
    const ConversationState& State() const { return state_; }

private:
    // A response from a menu shows as a line only when the settings ask for it.
    enum class Arrival { Line, FromMenu };
    // What follows an entry: the next entry, else (when `menu`) the choices gathered in
    // menu_, else the end.
    struct Next {
        const DialogueEntry* entry = nullptr;
        bool menu = false;
    };

    ConversationRunner(Environment environment, std::shared_ptr<const DialogueDatabase> database,
                       const Conversation& conversation, DialogueUI* ui, Transform* actor,
                       Transform* conversant);

    bool Current(std::uint64_t step) const { return active_ && step_ == step; }
    // Enters entries from `entry` on until one shows a line or a menu, or the conversation ends.
    void Proceed(const DialogueEntry* entry, Arrival arrival);
    void Advance(const DialogueEntry& from);
    // Runs the entry's script and events and shows its line; false when nothing was shown.
    bool Enter(const DialogueEntry& entry, Arrival arrival, std::uint64_t step);
    Next Following(const DialogueEntry& from);
    // Puts the choice at `count` of menu_, reusing the response (and its text's storage) there.
    void AddChoice(const DialogueEntry& destination, bool enabled, std::size_t& count);
    // Shows the choices gathered in menu_.
    void ShowMenu();
    // Fills state_.subtitle in place, so its strings keep their storage from line to line.
    void SetSubtitle(const DialogueEntry& entry);
    Handle<Transform> SceneTransformOf(int actorId) const;
    void Unsubscribe();

    Environment env_;
    std::shared_ptr<const DialogueDatabase> database_;
    const Conversation& conversation_;
    Handle<DialogueUI> ui_;
    Handle<Transform> actorTransform_;
    Handle<Transform> conversantTransform_;
    HookId continueHook_ = 0;
    HookId responseHook_ = 0;
    HookId destroyedHook_ = 0;
    ConversationState state_;
    // The choices being gathered, swapped with state_.responses as a menu opens and closes so
    // both keep their storage.
    std::vector<Response> menu_;
    bool started_ = false;
    bool active_ = false;
    // Grows with every move, so a call-out that moved the conversation on is noticed.
    std::uint64_t step_ = 0;
};

}  // namespace engine
