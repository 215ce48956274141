#pragma once

#include <string>
#include <tuple>

#include "shell/base/save/RecordJson.h"

// Whether one chapter scene was finished.
class SceneData {
public:
    std::string sceneName;
    bool isPlay = false;

    static constexpr auto Fields() {
        return std::make_tuple(RecordField{"sceneName", &SceneData::sceneName},
                               RecordField{"isPlay", &SceneData::isPlay});
    }
    friend bool operator==(const SceneData&, const SceneData&) = default;
};
