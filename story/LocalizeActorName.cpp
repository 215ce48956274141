/*
 * Swaps the name in the neighbouring override for its localized form, while the name it was looked
 * up by becomes the key for saved data.
 */
#include "story/LocalizeActorName.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/Actor.h"
#include "engine/dialogue/ActorNameOverride.h"
#include "engine/dialogue/DialogueManager.h"

void LocalizeActorName::Start() {
    StartCoroutine(Localize());
}

engine::Routine LocalizeActorName::Localize() {
    co_await engine::Wait::NextFrame();
    auto* nameOverride = GetComponent<engine::ActorNameOverride>();
    if (nameOverride == nullptr) {
        engine::Debug::LogWarning(gameObject().name +
                                  ": LocalizeActorName needs an actor-name override beside it");
        co_return;
    }
    // Copied, because actorName may be overwritten below while the key is still needed. "Lirae" is
    // looked up as "莉蕾"; other names serve as their own key.
    const std::string key = nameOverride->actorName == kHeroineName ? std::string(kHeroineKey)
                                                                    : nameOverride->actorName;
    if (const std::optional<std::string> name =
            engine::DialogueManager::GetLocalizedActorField(key, engine::Actor::kNameField)) {
        nameOverride->actorName = *name;
    } else {
        engine::Debug::LogWarning(gameObject().name + ": no actor \"" + key +
                                  "\" in the conversation database; the name stays \"" +
                                  nameOverride->actorName + "\"");
    }
    // Runs whether or not a translation was found. A data name that is already set is kept.
    if (nameOverride->persistentDataName.empty()) nameOverride->persistentDataName = key;
}
