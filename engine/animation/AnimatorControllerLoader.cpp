/*
 * Turns JSON text into a checked controller that animators can share. Parse walks the document
 * from the top, with one reader for each kind of node; each returns a finished value that its
 * caller appends. A node of the wrong shape throws AssetFormatError, which ends the walk and is
 * caught in Parse. Once everything is read, Validate checks what no single node can show, such as
 * whether names resolve. Bad shape, failed validation and an unreadable file all end in Failure,
 * which logs the error and returns a null controller.
 */
#include "engine/animation/AnimatorControllerLoader.h"

#include <utility>

#include "engine/json/JsonAsset.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

// Matching is case-sensitive. Fail throws, so the function needs no return after it.
AnimatorParameterType ReadParameterType(const AssetNode& node) {
    const std::string text = node.String();
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "int") return AnimatorParameterType::Int;
    node.Fail("unknown parameter type '" + text + "' (bool, trigger, float or int)");
}

AnimatorConditionMode ReadConditionMode(const AssetNode& node) {
    const std::string text = node.String();
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    node.Fail("unknown condition mode '" + text +
              "' (if, ifNot, greater, less, equals or notEqual)");
}

// These names are capitalised, unlike the parameter types and condition modes: "normal" is
// refused.
AnimatorUpdateMode ReadUpdateMode(const AssetNode& node) {
    const std::string text = node.String();
    if (text == "Normal") return AnimatorUpdateMode::Normal;
    if (text == "UnscaledTime") return AnimatorUpdateMode::UnscaledTime;
    node.Fail("unknown update mode '" + text + "' (Normal or UnscaledTime)");
}

AnimatorParameter ReadParameter(const AssetNode& node) {
    node.ExpectObject({"name", "type", "default"});
    AnimatorParameter parameter;
    parameter.name = node["name"].String();
    // The type must be read before the default, because it decides which JSON form the default may
    // take. A bool or trigger needs true or false, an int refuses 1.5, and a float takes either 1
    // or 1.5.
    parameter.type = ReadParameterType(node["type"]);
    if (node.Has("default")) {
        const AssetNode value = node["default"];
        if (parameter.type == AnimatorParameterType::Bool ||
            parameter.type == AnimatorParameterType::Trigger) {
            // Defaults of all types share one double field, so true is stored as 1 and false as 0.
            parameter.defaultValue = value.Bool() ? 1 : 0;
        } else if (parameter.type == AnimatorParameterType::Int) {
            parameter.defaultValue = value.Int();
        } else {
            parameter.defaultValue = value.Number();
        }
    }
    return parameter;
}

AnimatorTransition ReadTransition(const AssetNode& node) {
    node.ExpectObject({"to", "conditions", "exitTime", "duration"});
    AnimatorTransition transition;
    transition.destination = node["to"].String();
    // The key's presence is what turns the exit time on, so "exitTime": 0 still counts as having
    // one.
    if (node.Has("exitTime")) {
        transition.hasExitTime = true;
        transition.exitTime = node["exitTime"].Number();
    }
    transition.duration = node.NumberOr("duration", 0);
    // A missing list reads as empty here; Validate later rejects the transition if it has no exit
    // time either.
    for (const AssetNode& item : node.ItemsOf("conditions")) {
        item.ExpectObject({"parameter", "mode", "threshold"});
        AnimatorCondition condition;
        condition.parameter = item["parameter"].String();
        condition.mode = ReadConditionMode(item["mode"]);
        // Without a threshold, "greater" tests for a value above 0. For "if" and "ifNot" a
        // threshold is accepted but has no effect.
        condition.threshold = item.NumberOr("threshold", 0);
        transition.conditions.push_back(std::move(condition));
    }
    return transition;
}

// Only the time and the function name are required. The time is taken as written; its 0..1 range
// is checked by Validate.
AnimationEvent ReadEvent(const AssetNode& node) {
    node.ExpectObject({"time", "function", "string", "int", "float"});
    AnimationEvent event;
    event.normalizedTime = node["time"].Number();
    event.functionName = node["function"].String();
    event.stringParameter = node.StringOr("string", "");
    if (node.Has("int")) event.intParameter = node["int"].Int();
    event.floatParameter = static_cast<float>(node.NumberOr("float", 0));
    return event;
}

AnimatorState ReadState(const AssetNode& node) {
    node.ExpectObject({"name", "length", "loop", "speed", "events", "transitions"});
    AnimatorState state;
    state.name = node["name"].String();
    state.length = node["length"].Number();
    state.loop = node.BoolOr("loop", false);
    state.speed = node.NumberOr("speed", 1);
    for (const AssetNode& item : node.ItemsOf("events")) state.events.push_back(ReadEvent(item));
    // Destinations are kept as names, so a transition may lead to a state that appears further
    // down the file.
    for (const AssetNode& item : node.ItemsOf("transitions")) {
        state.transitions.push_back(ReadTransition(item));
    }
    return state;
}

AnimatorLayer ReadLayer(const AssetNode& node) {
    node.ExpectObject({"name", "defaultState", "states", "anyState"});
    AnimatorLayer layer;
    layer.name = node.StringOr("name", "");
    layer.defaultState = node.StringOr("defaultState", "");
    // The states list must be present, while anyState may be left out. An empty states list gets
    // through here and is reported by Validate.
    for (const AssetNode& item : node["states"].Items()) layer.states.push_back(ReadState(item));
    for (const AssetNode& item : node.ItemsOf("anyState")) {
        layer.anyStateTransitions.push_back(ReadTransition(item));
    }
    return layer;
}

AnimatorControllerLoadResult Failure(std::string_view source, std::string error) {
    // Logging has to come first, since the next line moves the error text into the result.
    Debug::LogError("Animator controller " + std::string(source) + ": " + error);
    return AnimatorControllerLoadResult{nullptr, std::move(error)};
}

}  // namespace

// The source is only a label for error messages; nothing is opened through it.
AnimatorControllerLoadResult AnimatorControllerLoader::Parse(std::string_view json,
                                                             std::string_view source) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        // Nodes point into this asset's document, so it must stay alive while they are read. The
        // readers copy strings and numbers out, so the controller doesn't depend on it afterwards.
        const JsonAsset asset(json);
        const AssetNode root = asset.Root();
        root.ExpectObject({"name", "updateMode", "parameters", "layers"});
        controller->name = root.StringOr("name", "");
        if (root.Has("updateMode")) controller->updateMode = ReadUpdateMode(root["updateMode"]);
        for (const AssetNode& item : root.ItemsOf("parameters")) {
            controller->parameters.push_back(ReadParameter(item));
        }
        for (const AssetNode& item : root["layers"].Items()) {
            controller->layers.push_back(ReadLayer(item));
        }
    } catch (const AssetFormatError& error) {
        return Failure(source, error.what());
    }
    // This waits until all layers and parameters are in place, because names may refer to entries
    // read later.
    const std::vector<std::string> problems = controller->Validate();
    if (!problems.empty()) {
        std::string joined;
        // Puts the separator before every problem but the first, as in "a parameter has no name;
        // no layers".
        for (const auto& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
        return Failure(source, joined);
    }
    // From here on callers hold the controller through a pointer to const, so it can be shared
    // without being changed through that pointer.
    return AnimatorControllerLoadResult{std::move(controller), {}};
}

AnimatorControllerLoadResult AnimatorControllerLoader::LoadFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = JsonAsset::ReadText(path);
    if (!text) return Failure(path.string(), "cannot read the file");
    return Parse(*text, path.string());
}

}  // namespace engine
