#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

namespace engine {

// Draws its object's geometry with a material. The authored material (`sharedMaterial`) may be
// shared by many renderers; `material()` gives this renderer its own copy on first use, so a
// change through it (a hair colour, a face texture) shows on this renderer only.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: made from `sharedMaterial` (or empty) on first use and
    // kept from then on; a copy handed back with SetMaterial replaces it.
    Material& material();
    void SetMaterial(const Material& material);
    // The material it draws with now: its own once made, else the shared one (null for none).
    const Material* drawnMaterial() const;

protected:
    Renderer() = default;

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace engine
