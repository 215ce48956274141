#include "content/FileSnapshot.h"

#include "engine/json/JsonAsset.h"

FileSnapshot FileSnapshot::Take(const std::vector<std::filesystem::path>& files) {
    FileSnapshot snapshot;
    snapshot.paths_ = files;
    snapshot.bytes_.reserve(files.size());
    for (const std::filesystem::path& file : files) {
        snapshot.bytes_.push_back(engine::JsonAsset::ReadText(file));
    }
    return snapshot;
}

bool FileSnapshot::Unchanged() const {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::optional<std::string> now = engine::JsonAsset::ReadText(paths_[i]);
        if (!now || !bytes_[i] || *now != *bytes_[i]) return false;
    }
    return true;
}
