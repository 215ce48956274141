/*
 * Assembles a chapter scene from its page data: the root object with its director and stage, then
 * the dialogue, the timeline, the page's look and its game. The timeline sends a signal, and the
 * stage carries the operation bound to that name. Looks and games are found by name in the
 * handlers, and BuildPaperPage is one such look.
 */
#include "content/scenes/ChapterScene.h"

#include <utility>

#include "content/ChapterPages.h"
#include "content/scenes/ChapterDialogue.h"
#include "content/scenes/UiBuild.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/SceneLoadingScript.h"

namespace {
constexpr const char* kEndSignal = "GameWins";
constexpr engine::Color kPaper{0.98f, 0.96f, 0.9f, 1};

std::shared_ptr<const engine::TimelineAsset> PageTimeline(const ChapterPage& page) {
    // For a page of 8 seconds, the one signal falls at 8, the timeline's very end: "GameWins"
    // without a conversation, the conversation's start with one.
    auto timeline = std::make_shared<engine::TimelineAsset>(page.scene, page.seconds);
    // A chapter with a conversation ends when the conversation does.
    timeline->AddSignal(page.seconds, page.conversation.empty() ? kEndSignal : kConversationSignal);
    return timeline;
}
}  // namespace

void BuildChapterScene(const ChapterPage& page, const ChapterHandlers& handlers,
                       std::shared_ptr<const engine::TimelineAsset> timeline,
                       ChapterStage::Timelines timelines) {
    auto* chapter = engine::GameObject::Create("Chapter");
    chapter->AddComponent<SceneLoadingScript>();
    auto* director = chapter->AddComponent<engine::PlayableDirector>();
    director->wrapMode = engine::DirectorWrapMode::Hold;
    director->playOnAwake = true;
    auto* stage = chapter->AddComponent<ChapterStage>();
    // Setup comes before the dialogue and the game, whose builders bind operations on the stage or
    // ask it for its scene.
    stage->Setup(page.scene, handlers, std::move(timelines));
    if (!page.conversation.empty()) BuildChapterDialogue(*stage, page.conversation);
    // A timeline from the caller replaces the page's own entirely, so it has to bring its own
    // signal to end the chapter or start the conversation.
    stage->SetTimeline(timeline != nullptr ? std::move(timeline) : PageTimeline(page));

    // The content pack reported unknown names when it loaded; such a part is left out.
    if (const ChapterHandlers::PageStyle* style = handlers.FindPageStyle(page.style)) {
        (*style)(*stage, page.title, page.lines);
    }
    // The game is built last, so its builder can find objects that the look and the dialogue have
    // put in the scene.
    if (page.game.empty()) return;
    if (const ChapterHandlers::Game* game = handlers.FindGame(page.game)) game->build(*stage);
}

void BuildPaperPage(ChapterStage&, const std::string& title,
                    const std::vector<std::string>& lines) {
    engine::GameObject* canvas = UiBuild::Canvas("Page", 0);
    UiBuild::Picture("Background", canvas, {0, 0},
                     {UiBuild::kReferenceWidth, UiBuild::kReferenceHeight}, kPaper);
    UiBuild::Label("Title", canvas, {0, 300}, {960, 120}, title, 56);
    // Lines are 100 high and step down by 110, leaving a gap of 10: three lines sit at 120, 10 and
    // -100. Their number is not limited here.
    float y = 120;
    for (const std::string& line : lines) {
        UiBuild::Label("Line", canvas, {0, y}, {960, 100}, line);
        y -= 110;
    }
}
