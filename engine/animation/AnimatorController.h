#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorUpdateMode.h"

namespace engine {

// The asset an Animator runs: parameters and layers of named states. Built in code or loaded
// from JSON (AnimatorControllerLoader); shared, read-only, by every animator that uses it.
class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = {})
        : name(std::move(controllerName)) {}

    std::string name;
    // When set, an animator adopts this update mode when it is given the controller.
    std::optional<AnimatorUpdateMode> updateMode;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type,
                                    double defaultValue = 0);
    AnimatorLayer& AddLayer(std::string layerName);
    // Adds a state to a layer made before.
    AnimatorState& AddState(std::size_t layer, std::string stateName, double length,
                            bool loop = false);

    int FindParameter(std::string_view parameterName) const;
    int FindState(std::size_t layer, std::string_view stateName) const;
    // The layer's default state (its first state when none is named); -1 for an empty layer.
    int DefaultState(std::size_t layer) const;

    // Everything that would keep the controller from running as authored, one line each;
    // empty when it is sound.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
