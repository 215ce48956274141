#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Beside a character's actor-name override: shows the actor's name in the current language,
// as the conversation database holds it, and keeps the character's saved data under the
// actor's key rather than under the translated name. Acts once, one frame after it starts.
class LocalizeActorName : public engine::Component {
public:
    // The heroine's scene name and her key in the database.
    static constexpr std::string_view kHeroineName = "Lirae";
    static constexpr std::string_view kHeroineKey = "莉蕾";

protected:
    void Start() override;

private:
    engine::Routine Localize();
};
