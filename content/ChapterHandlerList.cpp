#include "content/ChapterHandlerList.h"

#include "content/ChapterPages.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/SideTripScene.h"
#include "content/scenes/games/MiniGameScenes.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ShellSceneEvents.h"

// A subsystem's mini-games, dress-ups, scene events or side trips join with one line here (see
// ChapterHandlers.h).
void RegisterChapterHandlers(ChapterHandlers& handlers, const std::filesystem::path& dataDir) {
    RegisterShellSceneEvents(handlers);
    RegisterMiniGames(handlers, dataDir);
    handlers.AddPageStyle(ChapterPage::kDefaultStyle, &BuildPaperPage);
    // Until the dog-care scene exists, the side trip to it is a page with a way back.
    handlers.AddSideTrip("DogFeed",
                         [] { BuildSideTripScene("The dog", "The dog is happy to see you."); });
}
