/*
 * Adds the adoption component to the stage's own object and routes the two named operations to it.
 */
#include "dogcare/DogAdoptHandlers.h"

#include "dogcare/DogAdopt.h"
#include "engine/core/GameObject.h"
#include "shell/base/chapter/ChapterHandlers.h"
#include "shell/base/chapter/ChapterStage.h"

void RegisterDogAdoption(ChapterHandlers& handlers) {
    handlers.AddGame("DogAdopt", {"AdoptDog", "AbandonDog"}, [](ChapterStage& stage) {
        // Both callbacks copy this handle, so a signal that comes after the component is gone does
        // nothing.
        const engine::Handle<DogAdopt> adopt(stage.gameObject().AddComponent<DogAdopt>());
        stage.Bind("AdoptDog", [adopt](const engine::SignalArgument&) {
            if (adopt) adopt->AdoptDog();
        });
        stage.Bind("AbandonDog", [adopt](const engine::SignalArgument&) {
            if (adopt) adopt->AbandonDog();
        });
    });
}
