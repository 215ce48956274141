#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a layer of an animator stands. normalizedTime counts whole passes through the clip
// (1.5 is halfway through the second loop); a non-looping state keeps counting past 1 while
// its clip holds the last frame.
struct AnimatorStateInfo {
    std::string name;  // empty when the layer has no state
    std::string layerName;
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool loop = false;

    // Matches the state name alone or the "Layer.State" path.
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() &&
               stateName.substr(0, layerName.size()) == layerName &&
               stateName[layerName.size()] == '.' && stateName.substr(layerName.size() + 1) == name;
    }
};

}  // namespace engine
