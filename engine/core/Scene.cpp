/*
 * Defines the scene's destructor where GameObject is complete, for destroying its roots.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
