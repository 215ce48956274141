#pragma once

#include <functional>

#include "engine/core/Component.h"

// A start-up service. Init starts it; the service calls `SDKInitFulfil` exactly once, on the
// main thread, when it is ready (at once from inside Init, or later).
class SDKBase : public engine::Component {
public:
    virtual void Init(std::function<void()> SDKInitFulfil) = 0;
};
