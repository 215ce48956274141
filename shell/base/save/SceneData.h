/*
 * Pairs a scene name with its flag and declares no constructor, so AllSceneData can build it with
 * braces in member order.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/json/Fields.h"

// Whether one chapter scene was finished.
class SceneData {
public:
    std::string sceneName;
    bool isPlay = false;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"sceneName", &SceneData::sceneName},
                               engine::RecordField{"isPlay", &SceneData::isPlay});
    }
    friend bool operator==(const SceneData&, const SceneData&) = default;
};
