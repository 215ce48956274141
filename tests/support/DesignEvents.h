#pragma once

#include <string>
#include <vector>

#include "engine/sdk/Sdks.h"

namespace testing_support {

// The ids of the analytics design events recorded since the call log was last cleared.
inline std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& call : engine::Sdks::Calls().Calls("analytics.design")) {
        names.push_back(call.args["id"].get<std::string>());
    }
    return names;
}

}  // namespace testing_support
