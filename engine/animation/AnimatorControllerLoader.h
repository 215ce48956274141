#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorControllerLoadResult {
    std::shared_ptr<const AnimatorController> controller;  // null on failure
    std::string error;

    explicit operator bool() const { return controller != nullptr; }
};

// Reads controllers authored as JSON:
//   { "name": "Popup", "updateMode": "UnscaledTime",
//     "parameters": [ { "name": "Loop", "type": "bool", "default": false } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Open", "length": 0.5, "loop": false, "speed": 1,
//         "events": [ { "time": 1, "function": "OpenAnimator", "string": "", "int": 0,
//                       "float": 0 } ],
//         "transitions": [ { "to": "Idle", "exitTime": 1, "duration": 0.1,
//           "conditions": [ { "parameter": "Loop", "mode": "if" } ] } ] } ],
//       "anyState": [ ... transitions ... ] } ] }
// Parameter types: bool, trigger, float, int. Condition modes: if, ifNot, greater, less,
// equals, notEqual (the last four with a "threshold"). A failure is logged as an error naming
// the source and the place in the text, and yields no controller.
class AnimatorControllerLoader {
public:
    static AnimatorControllerLoadResult Parse(std::string_view json,
                                              std::string_view source = "animator controller");
    static AnimatorControllerLoadResult LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
