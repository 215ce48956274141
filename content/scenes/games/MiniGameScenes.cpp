/*
 * Connects a table of mini-games to the chapter system. Registration stores a placing function for
 * each table entry, and a game's scene is built only when that function is called with a chapter's
 * stage. The function first hides the closet, then gives the builder a MiniGameSite whose
 * callbacks lead back to the stage, so the builders need not know the chapter's classes.
 */
#include "content/scenes/games/MiniGameScenes.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentPack.h"
#include "content/WardrobeHandlers.h"
#include "content/scenes/UiBuild.h"
#include "content/scenes/games/ArrangeFolderScene.h"
#include "content/scenes/games/ArrangeHouseScene.h"
#include "content/scenes/games/CharityAuctionScene.h"
#include "content/scenes/games/DoMakeupScene.h"
#include "content/scenes/games/InjuredCharacterScene.h"
#include "content/scenes/games/InspectionChartScene.h"
#include "engine/core/Object.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "wardrobe/ChangeClothesShow.h"
#include "wardrobe/ShowClothAndHandPanel.h"

namespace {

using Builder = bool (*)(const MiniGameSite&);

// One row of the table. The operation names must match those the builder binds through the site,
// or a timeline would name an operation with nothing behind it.
struct GameEntry {
    std::string_view name;
    Builder build;
    // The game's operations that the chapter's timelines may name.
    std::vector<std::string> operations;
};

const std::array<GameEntry, 6>& Games() {
    static const std::array<GameEntry, 6> games{{
        {"ArrangeFolder", BuildArrangeFolderScene, {"Play"}},
        {"ArrangeHouse", BuildArrangeHouseScene, {"Play"}},
        {"CharityAuction", BuildCharityAuctionScene, {"Play"}},
        {"InspectionChart", BuildInspectionChartScene, {"Play"}},
        {"DoMakeup", BuildDoMakeupScene, {"TimelineEnd", "LookOutfit", "CloseTween"}},
        // Starts itself with its scene.
        {"InjuredCharacter", BuildInjuredCharacterScene, {}},
    }};
    return games;
}

// Places the title and then one label per line, downwards in steps of 70: the first line is at y
// 680, the third at 540. With no lines only the title appears.
void CaptionPage(ChapterStage&, const std::string& title, const std::vector<std::string>& lines) {
    engine::GameObject* canvas = UiBuild::Canvas("Page", 0);
    UiBuild::Label("Title", canvas, {0, 760}, {960, 100}, title, 48);
    float y = 680;
    for (const std::string& line : lines) {
        UiBuild::Label("Line", canvas, {0, y}, {960, 70}, line, 32);
        y -= 70;
    }
}

}  // namespace

void RegisterMiniGames(ChapterHandlers& handlers, const ContentPack& pack) {
    handlers.AddPageStyle("caption", &CaptionPage);
    for (const GameEntry& entry : Games()) {
        const Builder build = entry.build;
        // Keeps a reference to the pack, so the pack must outlive the registered handlers. The
        // builder is a plain function pointer and is copied.
        const auto place = [build, &pack](ChapterStage& stage) {
            // The win callback can run long after the build, so it holds a handle and does nothing
            // once the stage is gone.
            const engine::Handle<ChapterStage> chapter = &stage;
            // The closet's drawer and tabs would lie over the game's field and take its touches.
            auto* closet =
                engine::GameObject::Create("ClosetHidden")->AddComponent<ShowClothAndHandPanel>();
            closet->isHide = true;
            build({[chapter] {
                       if (chapter) chapter->script().GameWins();
                   },
                   [&stage](const std::string& operation, std::function<void()> run) {
                       // Games take no argument from the timeline, so the wrapper drops the
                       // signal's argument before calling them.
                       stage.Bind(operation,
                                  [run = std::move(run)](const engine::SignalArgument&) { run(); });
                   },
                   pack.DataDir(),
                   [&stage, &pack](std::function<void()> closed) -> MiniGameSite::Open {
                       const engine::Handle<ChangeClothesShow> moment =
                           BuildDressUpMoment(stage, pack, std::move(closed));
                       // Opening is kept apart from building: the moment is built at once, while
                       // the chooser shows only when the game calls the returned function.
                       return [moment] {
                           if (moment) moment->ShowPanel();
                       };
                   }});
        };
        handlers.AddGame(std::string(entry.name), entry.operations, place);
    }
}
