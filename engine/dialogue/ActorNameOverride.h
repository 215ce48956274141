#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Put on a scene character: lines spoken by this object show `actorName` instead of the
// database name. `persistentDataName` is the key the character's data is kept under; empty
// means the actor name.
class ActorNameOverride : public Component {
public:
    std::string actorName;
    std::string persistentDataName;
};

}  // namespace engine
