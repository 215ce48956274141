#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers (GameObject::layer) by name, and masks of them: bit n stands for layer n.
// Layers 0 to 5 have their built-in names; a game names the others it uses.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;

    static void Name(int layer, std::string name);
    // Empty for a layer without a name.
    static std::string_view LayerToName(int layer);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The mask of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Of(int layer) { return layer >= 0 && layer < kLayerCount ? 1 << layer : 0; }
    static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
    // Back to the built-in names, for a new engine.
    static void ResetStatics();
};

}  // namespace engine
