#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace testing_support {

// A fresh engine per test: its construction runs the installed resets of static state, and it
// steps the virtual clock exactly, 60 frames a second.
class TestEngine {
public:
    explicit TestEngine(engine::SceneCatalogue catalogue = {}) : engine_(std::move(catalogue)) {}

    engine::Engine& operator*() { return engine_; }
    engine::Engine* operator->() { return &engine_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step();
    }
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void RunFor(double seconds) {
        const double end = engine_.Clock().UnscaledTime() + seconds - 1e-9;
        while (engine_.Clock().UnscaledTime() < end) engine_.Step();
    }
    // Steps until the condition holds; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            engine_.Step();
        }
        return condition();
    }

private:
    engine::Engine engine_;
};

}  // namespace testing_support
