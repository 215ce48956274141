/*
 * Builds a controller's parameters, layers and states, resolves names to indexes, and reports
 * mistakes in the finished whole. Transitions, conditions and default states refer to their
 * targets by name, and the lookups resolve these by linear search with -1 for no match. The Add
 * methods accept names and numbers unchecked, so a controller made in code should go through
 * Validate once it is complete. Validate uses the same lookups and gathers its findings into a
 * list instead of stopping at the first.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

namespace engine {

// The returned reference points into the vector, so the next AddParameter may reallocate and leave
// it dangling. Finish with one parameter before adding another.
AnimatorParameter& AnimatorController::AddParameter(std::string parameterName,
                                                    AnimatorParameterType type,
                                                    double defaultValue) {
    parameters.push_back(AnimatorParameter{std::move(parameterName), type, defaultValue});
    return parameters.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    layers.push_back(AnimatorLayer{std::move(layerName), {}, {}, {}});
    return layers.back();
}

// The layer must already exist, since at() throws std::out_of_range otherwise. Speed has no
// argument and stays at the state's default of 1; set it through the returned reference, which
// holds only until another state is added to this layer.
AnimatorState& AnimatorController::AddState(std::size_t layer, std::string stateName, double length,
                                            bool loop) {
    AnimatorState state;
    state.name = std::move(stateName);
    state.length = length;
    state.loop = loop;
    layers.at(layer).states.push_back(std::move(state));
    return layers.at(layer).states.back();
}

// The first match wins, so a later parameter with the same name can't be reached by name.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::size_t layer, std::string_view stateName) const {
    // An unknown layer gives the same -1 as an unknown state, so callers can't tell the two apart.
    if (layer >= layers.size()) return -1;
    const auto& states = layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// With states Idle and Open, a default of "Open" gives 1 and no default gives 0. A named default
// that matches no state gives -1, just like an empty or unknown layer.
int AnimatorController::DefaultState(std::size_t layer) const {
    if (layer >= layers.size() || layers[layer].states.empty()) return -1;
    if (layers[layer].defaultState.empty()) return 0;
    return FindState(layer, layers[layer].defaultState);
}

namespace {

// Tells whether a condition mode makes sense for a parameter type. Equals and NotEqual compare
// exactly in AnimatorCondition::Holds, and only Int parameters qualify for them; a trigger can be
// tested for being set but not for being clear.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorParameterType;
    switch (mode) {
        case Mode::If:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::IfNot:
            return type == Type::Bool;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    // Reached only by a mode value outside the enumeration, which then counts as a misfit.
    return false;
}

}  // namespace

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> parameterNames;
    for (const auto& parameter : parameters) {
        // An unnamed parameter is kept out of the name set, so two of them are reported as
        // nameless, not as duplicates. Three parameters sharing one name give two "declared twice"
        // messages.
        if (parameter.name.empty())
            problems.push_back("a parameter has no name");
        else if (!parameterNames.insert(parameter.name).second) {
            problems.push_back("parameter '" + parameter.name + "' is declared twice");
        }
    }
    if (layers.empty()) problems.push_back("no layers");

    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& layer = layers[l];
        const std::string where = "layer '" + layer.name + "'";
        if (layer.states.empty()) {
            problems.push_back(where + " has no states");
            // Moving on here also leaves the layer's any-state transitions unchecked; they would
            // have no state to lead to.
            continue;
        }
        // The layer has states at this point, so a negative result can only mean a named default
        // that none of them bears.
        if (DefaultState(l) < 0) {
            problems.push_back(where + ": default state '" + layer.defaultState +
                               "' is not one of its states");
        }
        // Shared by the states' own transitions and the any-state ones; `from` serves only the
        // message. Destinations are looked up in layer l alone, so a transition can't lead to
        // another layer.
        auto checkTransition = [&](const AnimatorTransition& transition, const std::string& from) {
            const std::string at =
                where + ", transition " + from + " -> '" + transition.destination + "'";
            if (FindState(l, transition.destination) < 0) {
                problems.push_back(at + ": no such state");
            }
            // An empty condition list holds trivially, so without an exit time nothing would delay
            // the transition.
            if (transition.conditions.empty() && !transition.hasExitTime) {
                problems.push_back(at + ": needs a condition or an exit time");
            }
            if (transition.duration < 0) problems.push_back(at + ": negative duration");
            if (transition.hasExitTime && transition.exitTime < 0) {
                problems.push_back(at + ": negative exit time");
            }
            for (const auto& condition : transition.conditions) {
                const int index = FindParameter(condition.parameter);
                // The index has to be ruled out as negative before it is used to read the
                // parameter's type.
                if (index < 0) {
                    problems.push_back(at + ": unknown parameter '" + condition.parameter + "'");
                } else if (!ConditionFits(condition.mode, parameters[index].type)) {
                    problems.push_back(at + ": condition does not fit " +
                                       ToString(parameters[index].type) + " parameter '" +
                                       condition.parameter + "'");
                }
            }
        };
        std::set<std::string, std::less<>> stateNames;
        for (const AnimatorState& state : layer.states) {
            const std::string at = where + ", state '" + state.name + "'";
            if (state.name.empty())
                problems.push_back(where + ": a state has no name");
            else if (!stateNames.insert(state.name).second) {
                problems.push_back(at + " is declared twice");
            }
            // The negated test also catches NaN, for which `length <= 0` would be false. A speed
            // of 0 passes the next check, as only negative speeds are reported.
            if (!(state.length > 0)) problems.push_back(at + ": length must be above 0");
            if (state.speed < 0) problems.push_back(at + ": negative speed");
            for (const auto& event : state.events) {
                if (event.functionName.empty())
                    problems.push_back(at + ": an event has no function");
                // Both ends are allowed: 0 and 1 pass, 1.01 is reported.
                if (event.normalizedTime < 0 || event.normalizedTime > 1) {
                    problems.push_back(at + ": event '" + event.functionName +
                                       "' lies outside 0..1");
                }
            }
            for (const auto& transition : state.transitions) {
                checkTransition(transition, "from '" + state.name + "'");
            }
        }
        for (const auto& transition : layer.anyStateTransitions) {
            checkTransition(transition, "from any state");
        }
    }
    return problems;
}

}  // namespace engine
