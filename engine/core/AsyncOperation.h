#pragma once

#include <string>

namespace engine {

// Progress of an asynchronous scene load. Progress climbs to 0.9 while the scene loads,
// then to 1 with isDone when it has replaced the loaded scenes.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    int priority = 0;
};

}  // namespace engine
