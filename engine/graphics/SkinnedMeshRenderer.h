#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// Draws a mesh bent by a skeleton (a character's body, face and hair).
class SkinnedMeshRenderer final : public Renderer {};

}  // namespace engine
