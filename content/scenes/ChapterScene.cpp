#include "content/scenes/ChapterScene.h"

#include <memory>

#include "content/ChapterPages.h"
#include "content/scenes/ChapterDialogue.h"
#include "content/scenes/UiBuild.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "shell/scenes/SceneLoadingScript.h"

namespace {
constexpr const char* kEndSignal = "GameWins";
constexpr const char* kConversationSignal = "StartConversation";
constexpr engine::Color kPaper{0.98f, 0.96f, 0.9f, 1};
}  // namespace

void BuildChapterScene(const ChapterPage& page) {
    auto* chapter = engine::GameObject::Create("Chapter");
    auto* script = chapter->AddComponent<SceneLoadingScript>();
    auto* director = chapter->AddComponent<engine::PlayableDirector>();
    auto timeline = std::make_shared<engine::TimelineAsset>(page.scene, page.seconds);
    // A chapter with a conversation ends when the conversation does.
    if (page.conversation.empty()) {
        timeline->AddSignal(page.seconds, kEndSignal);
        director->BindSignal(
            kEndSignal, [script] { script->GameWins(); }, script);
    } else {
        timeline->AddSignal(page.seconds, kConversationSignal);
        BuildChapterDialogue(*script, *director, kConversationSignal, page.conversation);
    }
    director->SetPlayableAsset(timeline);
    director->wrapMode = engine::DirectorWrapMode::Hold;
    director->playOnAwake = true;

    engine::GameObject* canvas = UiBuild::Canvas("Page", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight}, kPaper);
    UiBuild::Label("Title", canvas, {0, 300}, {960, 120}, page.title, 56);
    float y = 120;
    for (const std::string& line : page.lines) {
        UiBuild::Label("Line", canvas, {0, y}, {960, 100}, line);
        y -= 110;
    }
}
