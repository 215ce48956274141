#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

// Draws its object in the world with a material. The headless engine draws nothing; what a
// renderer would show is what its properties say.
class Renderer : public Component {
public:
    // The material shared with other renderers.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: made on first use as a copy of the shared one (an empty
    // material without one), and from then on what it draws with.
    Material& material();
    bool hasOwnMaterial() const { return own_; }

private:
    bool own_ = false;
};

class MeshRenderer : public Renderer {};

}  // namespace engine
