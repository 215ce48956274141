#include "services/download/PellumURLData.h"

namespace GitDownloadAssets {

std::optional<PellumURLData> PellumURLData::Parse(std::string_view text) {
    return record_json::FromText<PellumURLData>(text);
}

}  // namespace GitDownloadAssets
