#pragma once

#include <string>
#include <tuple>

#include "engine/json/Fields.h"
#include "services/download/PellumFileData.h"

namespace GitDownloadAssets {

// One series tile of the cross-promotion screen.
class PellumItemData {
public:
    // Matched by the cross-promotion panel against its own series name.
    std::string epName;
    PellumFileData imageFile;
    // The background picture.
    PellumFileData bjFile;
    std::string Google_URL;
    std::string Google_GetURL;
    // Carried for the other phone platform; not read here.
    std::string iOS_URL;
    std::string iOS_GetURL;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"epName", &PellumItemData::epName},
                               engine::RecordField{"imageFile", &PellumItemData::imageFile},
                               engine::RecordField{"bjFile", &PellumItemData::bjFile},
                               engine::RecordField{"Google_URL", &PellumItemData::Google_URL},
                               engine::RecordField{"Google_GetURL", &PellumItemData::Google_GetURL},
                               engine::RecordField{"iOS_URL", &PellumItemData::iOS_URL},
                               engine::RecordField{"iOS_GetURL", &PellumItemData::iOS_GetURL});
    }
};

}  // namespace GitDownloadAssets
