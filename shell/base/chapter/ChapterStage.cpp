/*
 * Connects the names used by a chapter's timeline signals and conversation events to the code they
 * run. Listen subscribes a name once to both sources, and each source calls Raise, which picks the
 * handler at that moment. Setup must come before the other calls, as it supplies the registered
 * events, the named timelines and the scene name used in the logs.
 */
#include "shell/base/chapter/ChapterStage.h"

#include <utility>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/DialogueManager.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/SceneLoadingScript.h"

void ChapterStage::Setup(std::string scene, const ChapterHandlers& handlers, Timelines timelines) {
    scene_ = std::move(scene);
    handlers_ = &handlers;
    timelines_ = std::move(timelines);
    for (const std::string& name : handlers.EventNames()) Listen(name);
}

SceneLoadingScript& ChapterStage::script() const {
    return *GetComponent<SceneLoadingScript>();
}

engine::PlayableDirector& ChapterStage::director() const {
    return *GetComponent<engine::PlayableDirector>();
}

void ChapterStage::Bind(const std::string& name, Operation operation) {
    // Binding a name again replaces its operation. The subscription need not change, since it
    // holds the name and not the operation.
    operations_[name] = std::move(operation);
    Listen(name);
}

bool ChapterStage::Raise(std::string_view name, const engine::SignalArgument& argument) {
    if (const auto own = operations_.find(name); own != operations_.end()) {
        own->second(argument);
        return true;
    }
    if (const ChapterHandlers::Event* event = handlers_ ? handlers_->FindEvent(name) : nullptr) {
        (*event)(*this, argument);
        return true;
    }
    engine::Debug::LogError("Chapter " + scene_ + ": nothing is registered as \"" +
                            std::string(name) + "\"");
    return false;
}

void ChapterStage::SetTimeline(std::shared_ptr<const engine::TimelineAsset> timeline) {
    if (timeline == nullptr) return;
    // Names nobody has bound are subscribed too, so that a signal without a handler reaches Raise
    // and is logged instead of passing silently.
    for (const engine::SignalMarker& marker : timeline->markers()) Listen(marker.signal);
    director().SetPlayableAsset(std::move(timeline));
}

void ChapterStage::Play(std::shared_ptr<const engine::TimelineAsset> timeline) {
    if (timeline == nullptr) return;
    SetTimeline(std::move(timeline));
    director().Play();
}

bool ChapterStage::PlayTimeline(std::string_view name) {
    const auto found = timelines_.find(name);
    if (found == timelines_.end()) {
        engine::Debug::LogError("Chapter " + scene_ + " has no timeline \"" + std::string(name) +
                                "\"");
        return false;
    }
    Play(found->second);
    return true;
}

void ChapterStage::Listen(const std::string& name) {
    // Setup, Bind and SetTimeline may all bring the same name; a second subscription would run its
    // handler twice for one signal.
    if (!listened_.insert(name).second) return;
    const engine::Handle<ChapterStage> self(this);
    director().BindArgumentSignal(
        name,
        [self, name](const engine::SignalArgument& argument) {
            if (self) self->Raise(name, argument);
        },
        this);
    engine::DialogueManager::Events().Bind(name, this, [self, name](const std::string& argument) {
        if (!self) return;
        // A conversation event without an argument arrives as an empty string and is passed on as
        // a default argument, not as a string one.
        self->Raise(name, argument.empty() ? engine::SignalArgument()
                                           : engine::SignalArgument::String(argument));
    });
}
