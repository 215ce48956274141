#include "engine/graphics/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!instance_) {
        instance_ = sharedMaterial ? std::make_unique<Material>(*sharedMaterial)
                                   : std::make_unique<Material>();
        instance_->name += " (Instance)";
    }
    return *instance_;
}

void Renderer::SetMaterial(const Material& material) {
    if (instance_.get() == &material) return;
    instance_ = std::make_unique<Material>(material);
}

const Material* Renderer::drawnMaterial() const {
    return instance_ ? instance_.get() : sharedMaterial.get();
}

}  // namespace engine
