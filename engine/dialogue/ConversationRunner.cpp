/*
 * Drives a conversation as a small state machine that rests only while a line or a menu is
 * showing. Start, Continue and Choose lead into Proceed or Advance, which enter entries until
 * something is shown or Stop ends it; control then returns to the caller until the interface's
 * hooks fire. Each move takes a new number from step_. After a call-out, Current compares the
 * number held by the running method with step_, so a method overtaken by a nested move returns
 * without touching the newer state.
 */
#include "engine/dialogue/ConversationRunner.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/ActorNameOverride.h"

namespace engine {

namespace {

// Entries passed through without a line or a menu before the runner gives up on a loop.
constexpr int kMaxSilentSteps = 1000;

}  // namespace

// The constructor is private because the methods use shared_from_this, which needs a shared_ptr to
// own the runner already. make_shared could not reach that constructor, hence the plain new.
std::shared_ptr<ConversationRunner> ConversationRunner::Create(
    Environment environment, std::shared_ptr<const DialogueDatabase> database,
    const Conversation& conversation, DialogueUI* ui, Transform* actor, Transform* conversant) {
    return std::shared_ptr<ConversationRunner>(new ConversationRunner(
        environment, std::move(database), conversation, ui, actor, conversant));
}

ConversationRunner::ConversationRunner(Environment environment,
                                       std::shared_ptr<const DialogueDatabase> database,
                                       const Conversation& conversation, DialogueUI* ui,
                                       Transform* actor, Transform* conversant)
    : env_(environment),
      database_(std::move(database)),
      conversation_(conversation),
      ui_(ui),
      actorTransform_(actor),
      conversantTransform_(conversant) {}

ConversationRunner::~ConversationRunner() {
    Unsubscribe();
}

void ConversationRunner::Unsubscribe() {
    if (DialogueUI* ui = ui_.Get()) {
        ui->onContinue.Remove(continueHook_);
        ui->onResponseSelected.Remove(responseHook_);
        ui->onDestroyed.Remove(destroyedHook_);
    }
    continueHook_ = responseHook_ = destroyedHook_ = 0;
}

void ConversationRunner::Start(const DialogueEntry* start) {
    if (started_) return;
    started_ = true;
    active_ = true;
    // A callback may drop the last outside reference to the runner; this one keeps it alive until
    // the method returns.
    auto keep = shared_from_this();
    const std::uint64_t step = ++step_;
    if (DialogueUI* ui = ui_.Get()) {
        // The hooks hold weak pointers, so subscribing to the interface does not keep the runner
        // alive.
        std::weak_ptr<ConversationRunner> weak = keep;
        continueHook_ = ui->onContinue.Add([weak] {
            if (auto runner = weak.lock()) runner->Continue();
        });
        responseHook_ = ui->onResponseSelected.Add([weak](const Response& response) {
            if (auto runner = weak.lock()) runner->Choose(response);
        });
        // Nothing is left to show or answer the conversation; the dying interface is not told.
        destroyedHook_ = ui->onDestroyed.Add([weak] {
            if (auto runner = weak.lock()) {
                // Unsubscribe needs ui_ to remove the hooks, so it runs first; clearing ui_ then
                // makes Stop skip Close.
                runner->Unsubscribe();
                runner->ui_ = nullptr;
                runner->Stop();
            }
        });
    }
    env_.notifications.conversationStarted.Raise(conversation_);
    // If a listener called Stop, for instance, active_ is now false and the interface is never
    // opened.
    if (!Current(step)) return;
    if (DialogueUI* ui = ui_.Get()) ui->Open();
    if (!Current(step)) return;
    Proceed(start != nullptr ? start : conversation_.StartEntry(), Arrival::Line);
}

void ConversationRunner::Continue() {
    if (!active_ || state_.phase != ConversationState::Phase::ShowingLine) return;
    auto keep = shared_from_this();
    const std::uint64_t step = ++step_;
    // Leaving ShowingLine before the call-out means a second Continue from inside HideSubtitle is
    // ignored.
    state_.phase = ConversationState::Phase::Idle;
    if (DialogueUI* ui = ui_.Get()) ui->HideSubtitle(state_.subtitle);
    if (!Current(step)) return;
    Advance(*state_.entry);
}

void ConversationRunner::Choose(const Response& response) {
    if (!active_ || state_.phase != ConversationState::Phase::ShowingMenu) return;
    // The response may live in a button that the menu clears as it closes.
    const DialogueEntry* chosen = response.destinationEntry;
    // Choices are compared by destination, not by address, so a copy of a response is accepted. A
    // disabled choice can be on display but does not count as offered.
    const bool offered = std::any_of(
        state_.responses.begin(), state_.responses.end(),
        [chosen](const Response& r) { return r.enabled && r.destinationEntry == chosen; });
    if (!offered) {
        Debug::LogWarning("Conversation \"" + conversation_.title +
                          "\": ignored a response that is not on offer");
        return;
    }
    auto keep = shared_from_this();
    const std::uint64_t step = ++step_;
    state_.phase = ConversationState::Phase::Idle;
    // The choices go back to menu_ for the next menu to reuse; none is on offer meanwhile.
    state_.responses.swap(menu_);
    state_.responses.clear();
    if (DialogueUI* ui = ui_.Get()) ui->HideResponses();
    if (!Current(step)) return;
    Proceed(chosen, Arrival::FromMenu);
}

void ConversationRunner::Stop() {
    if (!active_) return;
    auto keep = shared_from_this();
    // Both changes come before any call-out: a nested Stop returns at once, and methods further up
    // the stack see that their step is no longer current.
    active_ = false;
    ++step_;
    state_.phase = ConversationState::Phase::Ended;
    state_.responses.clear();
    Unsubscribe();
    if (DialogueUI* ui = ui_.Get()) ui->Close();
    env_.notifications.conversationEnded.Raise(conversation_);
}

void ConversationRunner::Proceed(const DialogueEntry* entry, Arrival arrival) {
    for (int steps = 0; entry != nullptr; ++steps) {
        // The test precedes Enter, so 1000 entries may pass silently and the next one stops the
        // conversation. It counts entries rather than detecting a cycle, so a long enough silent
        // chain trips it too.
        if (steps == kMaxSilentSteps) {
            Debug::LogError("Conversation \"" + conversation_.title + "\" loops through " +
                            "entries without a line to show (at entry " +
                            std::to_string(entry->id) + "); stopped");
            Stop();
            return;
        }
        const std::uint64_t step = ++step_;
        // Enter returns false both for a silent entry and when an event moved the conversation on;
        // the check of the step tells the two apart.
        if (Enter(*entry, arrival, step) || !Current(step)) return;
        const Next next = Following(*entry);
        if (next.entry == nullptr) {
            if (next.menu) {
                ShowMenu();
            } else {
                Stop();
            }
            return;
        }
        entry = next.entry;
        // Only the chosen entry itself arrives from the menu; entries after it show their text as
        // usual.
        arrival = Arrival::Line;
    }
}

// Runs when the player leaves a line, so the conditions see variables changed while it was on
// screen.
void ConversationRunner::Advance(const DialogueEntry& from) {
    const Next next = Following(from);
    if (next.entry != nullptr) {
        Proceed(next.entry, Arrival::Line);
    } else if (next.menu) {
        ShowMenu();
    } else {
        Stop();
    }
}

bool ConversationRunner::Enter(const DialogueEntry& entry, Arrival arrival, std::uint64_t step) {
    state_.phase = ConversationState::Phase::Idle;
    state_.entry = &entry;
    // The script goes first, so events, and the conditions checked on leaving, see the variables
    // it set.
    entry.script.Run(env_.variables);
    for (const SceneEvent& event : entry.events) {
        env_.events.Invoke(event.name, event.argument);
        if (!Current(step)) return false;
    }
    const bool shows = !entry.text.Get(env_.language).empty() &&
                       (arrival == Arrival::Line || env_.settings.showPlayerLineAfterChoice);
    if (!shows) return false;
    SetSubtitle(entry);
    // The phase is set before the call-outs, so a listener may call Continue straight from
    // lineShown. The step is then out of date and the old line is not sent to the interface.
    state_.phase = ConversationState::Phase::ShowingLine;
    env_.notifications.lineShown.Raise(state_.subtitle);
    // True here tells Proceed to stop, which is right even if the conversation has already moved
    // on.
    if (!Current(step)) return true;
    if (DialogueUI* ui = ui_.Get()) ui->ShowSubtitle(state_.subtitle);
    return true;
}

// Goes through the links in order while gathering player choices from slot 0 of menu_. A
// non-player link that holds wins even when it comes after player links: with player A and then
// non-player B both holding, B is returned and A is dropped. Every link must have a destination,
// as it is dereferenced unchecked.
ConversationRunner::Next ConversationRunner::Following(const DialogueEntry& from) {
    std::size_t count = 0;
    bool anyEnabled = false;
    for (const DialogueLink& link : from.links) {
        const DialogueEntry* destination = link.destination;
        const bool holds = link.condition.Evaluate(env_.variables);
        if (!destination->isPlayer) {
            if (holds) return {destination, false};
            continue;
        }
        if (!holds && !env_.settings.includeInvalidResponses) continue;
        AddChoice(*destination, holds, count);
        anyEnabled = anyEnabled || holds;
    }
    // Disabled choices alone do not make a menu; the conversation ends instead. Beside one enabled
    // choice they still raise `count`, so one enabled and one disabled choice open a menu rather
    // than being taken at once.
    if (!anyEnabled) return {};
    // A lone choice is taken at once and shown as the player's line.
    if (count == 1 && !env_.settings.alwaysForceResponseMenu)
        return {menu_.front().destinationEntry, false};
    // Drops slots left from an earlier, longer menu: with 4 slots and 2 choices gathered, the last
    // two go.
    menu_.resize(count);
    return {nullptr, true};
}

void ConversationRunner::AddChoice(const DialogueEntry& destination, bool enabled,
                                   std::size_t& count) {
    if (count == menu_.size()) menu_.emplace_back();
    // The slot may hold an earlier choice, so every field set below overwrites an old value.
    Response& choice = menu_[count++];
    choice.destinationEntry = &destination;
    choice.text = destination.MenuLabel(env_.language);
    choice.enabled = enabled;
}

void ConversationRunner::ShowMenu() {
    const std::uint64_t step = ++step_;
    state_.responses.swap(menu_);
    // Set before the notification so that a listener can call Choose from within it; the check
    // below then keeps the answered menu from being shown.
    state_.phase = ConversationState::Phase::ShowingMenu;
    env_.notifications.responseMenuShown.Raise(state_.subtitle, state_.responses);
    if (!Current(step)) return;
    if (DialogueUI* ui = ui_.Get()) ui->ShowResponses(state_.subtitle, state_.responses);
}

Handle<Transform> ConversationRunner::SceneTransformOf(int actorId) const {
    // An unset id compares unequal to any number. If actor and conversant share an id, the actor's
    // transform is used.
    if (conversation_.actorId == actorId) return actorTransform_;
    if (conversation_.conversantId == actorId) return conversantTransform_;
    return {};
}

void ConversationRunner::SetSubtitle(const DialogueEntry& entry) {
    Subtitle& subtitle = state_.subtitle;
    subtitle.entry = &entry;
    subtitle.speaker = database_->FindActor(entry.actorId);
    subtitle.listener = entry.conversantId ? database_->FindActor(*entry.conversantId) : nullptr;
    subtitle.speakerTransform = SceneTransformOf(entry.actorId);
    subtitle.listenerTransform =
        entry.conversantId ? SceneTransformOf(*entry.conversantId) : Handle<Transform>();
    subtitle.text = entry.text.Get(env_.language);
    const ActorNameOverride* override = nullptr;
    if (Transform* speaker = subtitle.speakerTransform.Get()) {
        override = speaker->GetComponent<ActorNameOverride>();
    }
    // The name comes from a non-empty override on the speaker's scene object, then from the
    // database actor in the current language.
    if (override != nullptr && !override->actorName.empty()) {
        subtitle.speakerName = override->actorName;
    } else if (subtitle.speaker != nullptr) {
        subtitle.speakerName = subtitle.speaker->name.Get(env_.language);
    } else {
        // The subtitle is reused from line to line, so without this an unknown speaker would keep
        // the previous speaker's name.
        subtitle.speakerName.clear();
    }
}

}  // namespace engine
