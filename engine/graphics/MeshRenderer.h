#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

// Draws a rigid mesh (props, hair pieces without bones).
class MeshRenderer final : public Renderer {};

}  // namespace engine
