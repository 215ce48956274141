#pragma once

#include <functional>

#include "shell/base/SDKBase.h"

// Start-up service of the product-analytics SDK: starts it under the install's user id.
class GASDK : public SDKBase {
public:
    void Init(std::function<void()> SDKInitFulfil) override;
};
