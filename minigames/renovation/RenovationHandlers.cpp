/*
 * Registers a chapter event whose handler finds or adds the switching component on the stage's own
 * object, then runs it.
 */
#include "minigames/renovation/RenovationHandlers.h"

#include "engine/core/GameObject.h"
#include "minigames/renovation/NewBeginning_EnterBuild.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"

void RegisterRenovationSwitch(ChapterHandlers& handlers) {
    handlers.AddEvent("UnlockBuildHouse", [](ChapterStage& stage, const engine::SignalArgument&) {
        auto* hook = stage.GetComponent<NewBeginning_EnterBuild>();
        // Added only when absent, so a component placed in the scene is used as it is.
        if (hook == nullptr) hook = stage.gameObject().AddComponent<NewBeginning_EnterBuild>();
        hook->UnlockBuildHouse();
    });
}
