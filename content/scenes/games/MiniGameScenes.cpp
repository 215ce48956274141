#include "content/scenes/games/MiniGameScenes.h"

#include <array>
#include <string_view>
#include <utility>

#include "content/scenes/UiBuild.h"
#include "content/scenes/games/ArrangeFolderScene.h"
#include "content/scenes/games/ArrangeHouseScene.h"
#include "content/scenes/games/InspectionChartScene.h"
#include "engine/core/Object.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "wardrobe/ShowClothAndHandPanel.h"

namespace {

using Builder = bool (*)(const MiniGameSite&);

// Each game's chapter timeline starts it with the operation "Play".
constexpr std::array<std::pair<std::string_view, Builder>, 3> kGames{{
    {"ArrangeFolder", BuildArrangeFolderScene},
    {"ArrangeHouse", BuildArrangeHouseScene},
    {"InspectionChart", BuildInspectionChartScene},
}};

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

void RegisterMiniGames(ChapterHandlers& handlers, const std::filesystem::path& dataDir) {
    handlers.AddPageStyle("caption", &CaptionPage);
    for (const auto& game : kGames) {
        handlers.AddGame(
            std::string(game.first), {"Play"},
            [build = game.second, &dataDir](ChapterStage& stage) {
                const engine::Handle<ChapterStage> chapter = &stage;
                // The closet's drawer and tabs would lie over the game's field and take its
                // touches.
                engine::GameObject::Create("ClosetHidden")
                    ->AddComponent<ShowClothAndHandPanel>()
                    ->isHide = true;
                build({[chapter] {
                           if (chapter) chapter->script().GameWins();
                       },
                       [&stage](const std::string& operation, std::function<void()> run) {
                           stage.Bind(operation, [run = std::move(run)](
                                                     const engine::SignalArgument&) { run(); });
                       },
                       dataDir});
            });
    }
}
