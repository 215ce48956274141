// The downloaded cross-promotion catalogue; the picture names it gives are only ever used as
// plain file names inside the cache folder.
#include <filesystem>

#include "engine/platform/Files.h"
#include "fuzz/FuzzInput.h"
#include "services/download/PellumURLData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietConsole console;
    const auto catalogue = GitDownloadAssets::PellumURLData::Parse(fuzz::Text(data, size));
    if (!catalogue) return 0;
    const std::filesystem::path folder = "/cache/URLAssets";
    for (const auto& item : catalogue->datas) {
        for (const std::string& name : {item.imageFile.fileName, item.bjFile.fileName}) {
            if (!engine::Files::IsPlainFileName(name)) continue;
            fuzz::Check((folder / name).lexically_normal().parent_path() == folder,
                        "a picture name taken as plain leaves the cache folder");
        }
    }
    return 0;
}
