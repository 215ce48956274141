/*
 * Swaps the shared material for a private copy on the first call of material(), leaving the one
 * other renderers hold unchanged.
 */
#include "engine/graphics/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!own_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                        : std::make_shared<Material>();
        sharedMaterial->name += " (Instance)";
        own_ = true;
    }
    return *sharedMaterial;
}

}  // namespace engine
