#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "shell/base/save/SceneData.h"

// The played flag of every chapter scene. Only maintained and saved; nothing decides on it.
class AllSceneData {
public:
    std::vector<SceneData> sceneDatas;

    // Index of the first entry named `name`, or -1.
    int Find(std::string_view name) const;
    // Appends (name, value) unless the name is already present.
    void Add(std::string_view name, bool value);
    // Sets the played flag of the entry, appending it when missing.
    void Revise(std::string_view name, bool value);

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"sceneDatas", &AllSceneData::sceneDatas});
    }
    friend bool operator==(const AllSceneData&, const AllSceneData&) = default;
};
