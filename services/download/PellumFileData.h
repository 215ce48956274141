#pragma once

#include <string>
#include <tuple>

#include "engine/json/Fields.h"

namespace GitDownloadAssets {

// One picture of the catalogue: its name in the remote folder and in the cache folder, and a
// version tag compared as text between catalogues (never computed from the file).
class PellumFileData {
public:
    std::string fileName;
    std::string md5;

    static constexpr auto Fields() {
        return std::make_tuple(engine::RecordField{"fileName", &PellumFileData::fileName},
                               engine::RecordField{"md5", &PellumFileData::md5});
    }
};

}  // namespace GitDownloadAssets
