/*
 * Turns catalogue text into records through the generic JSON field reader.
 */
#include "services/download/PellumURLData.h"

namespace GitDownloadAssets {

std::optional<PellumURLData> PellumURLData::Parse(std::string_view text) {
    return engine::ReadJsonText<PellumURLData>(text);
}

}  // namespace GitDownloadAssets
