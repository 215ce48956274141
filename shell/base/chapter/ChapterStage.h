#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/SignalArgument.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"

class ChapterHandlers;
class SceneLoadingScript;
namespace engine {
class PlayableDirector;
}

// A chapter scene as its handlers see it: its end hooks, its timelines, and what the names
// of its timeline signals and conversation events run. It lives on the chapter's object,
// added after the SceneLoadingScript and the PlayableDirector it uses; the scene's builder sets
// it up.
class ChapterStage : public engine::Component {
public:
    using Operation = std::function<void(const engine::SignalArgument& argument)>;
    using Timelines =
        std::map<std::string, std::shared_ptr<const engine::TimelineAsset>, std::less<>>;

    // `handlers` must outlive the scene (the content pack owns them). `timelines` are the
    // chapter's named timelines that PlayTimeline can play.
    void Setup(std::string scene, const ChapterHandlers& handlers, Timelines timelines);

    const std::string& scene() const { return scene_; }
    // The chapter's end hooks (GameWins, GameFail).
    SceneLoadingScript& script() const;
    engine::PlayableDirector& director() const;

    // Binds a name for this scene only (a game's operation, the start of the conversation).
    // The scene's timeline signals and conversation events of that name run it, ahead of a
    // registered scene event of the same name.
    void Bind(const std::string& name, Operation operation);
    // Runs what the name stands for in this scene: its own binding, else the registered scene
    // event. False, logged, when neither exists.
    bool Raise(std::string_view name, const engine::SignalArgument& argument);

    // Gives the chapter's director this timeline, whose signals then raise their names on
    // this stage; it plays when the director is told (on awake, for the opening one).
    void SetTimeline(std::shared_ptr<const engine::TimelineAsset> timeline);
    // The same, and plays it from its start.
    void Play(std::shared_ptr<const engine::TimelineAsset> timeline);
    // Plays one of the chapter's named timelines. False, logged, when it has none of that name.
    bool PlayTimeline(std::string_view name);

private:
    // Its timeline signals and conversation events of that name reach Raise.
    void Listen(const std::string& name);

    std::string scene_;
    const ChapterHandlers* handlers_ = nullptr;
    Timelines timelines_;
    std::map<std::string, Operation, std::less<>> operations_;
    std::set<std::string, std::less<>> listened_;
};
