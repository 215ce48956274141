#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Fields.h"
#include "services/download/PellumItemData.h"

namespace GitDownloadAssets {

// The remote catalogue "Olvarene.json": {"datas": [entry, ...]}. Keys the file lacks keep
// their defaults, unknown keys are ignored, a value of the wrong type makes it unreadable.
class PellumURLData {
public:
    std::vector<PellumItemData> datas;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"datas", &PellumURLData::datas});
    }

    // Empty when the text is not such a catalogue.
    static std::optional<PellumURLData> Parse(std::string_view text);
};

}  // namespace GitDownloadAssets
