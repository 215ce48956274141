/*
 * Fills one ChapterHandlers registry, partly through the subsystems' own register functions and
 * partly by adding the default page style and two side trips directly.
 */
#include "content/ChapterHandlerList.h"

#include "content/ChapterPages.h"
#include "content/ContentPack.h"
#include "content/WardrobeHandlers.h"
#include "content/scenes/ChapterScene.h"
#include "content/scenes/DogCareScene.h"
#include "content/scenes/RenovationScene.h"
#include "content/scenes/games/MiniGameScenes.h"
#include "dogcare/DogAdoptHandlers.h"
#include "minigames/renovation/GoRenovationPanel.h"
#include "minigames/renovation/RenovationHandlers.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ShellSceneEvents.h"

// A subsystem's mini-games, dress-ups, scene events or side trips join with one line here (see
// ChapterHandlers.h).
void RegisterChapterHandlers(ChapterHandlers& handlers, const ContentPack& pack) {
    RegisterShellSceneEvents(handlers);
    RegisterWardrobeHandlers(handlers, pack);
    RegisterMiniGames(handlers, pack);
    // Pages whose entry leaves out "style" keep kDefaultStyle, so they depend on this
    // registration.
    handlers.AddPageStyle(ChapterPage::kDefaultStyle, &BuildPaperPage);
    RegisterDogAdoption(handlers);
    // The lambda holds the pack by reference, so the pack must outlive the handlers. A pack
    // without dog care content builds nothing.
    handlers.AddSideTrip(ContentPack::kDogCareScene, [&pack] {
        if (pack.DogCare()) BuildDogCareScene(*pack.DogCare());
    });
    RegisterRenovationSwitch(handlers);
    handlers.AddSideTrip(GoRenovationPanel::kRenovationScene, [&pack] {
        if (pack.Renovation()) BuildRenovationScene(*pack.Renovation());
    });
}
