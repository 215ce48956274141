#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Texture2D.h"
#include "services/download/PellumURLData.h"

namespace GitDownloadAssets {

// Keeps a local copy of the cross-promotion catalogue and its pictures: on its first frame it
// serves the cached catalogue, downloads the remote one, then fetches the pictures that are
// new or missing, one at a time, into "URLAssets" under the data folder. Picture names come
// from outside: only plain file names are ever fetched or read.
class DownloadGitAssets : public engine::Component {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static constexpr const char* kCatalogueFile = "Olvarene.json";
    static constexpr const char* kCacheFolder = "URLAssets";

    // The downloader; when there is none, a new one on a persistent "DownloadGitAssets"
    // object (its first frame, and so its catalogue, comes later).
    static DownloadGitAssets& Load();
    // The remote folder that downloaders take when none was set on them.
    static void Configure(std::string baseURL);

    // The picture queue has run empty after a catalogue download.
    bool isLoadingEnd = false;
    // The remote folder, ending with "/".
    std::string baseURL;
    // The cache folder; set on the first frame.
    std::string urlPath;

    // The catalogue in use; null until one was read.
    const PellumURLData* GetLocalData() const { return _localData ? &*_localData : nullptr; }
    // The cached picture of that name; null when it is missing, unreadable or not a plain name.
    std::shared_ptr<const engine::Texture2D> GetTexture(std::string_view fileName) const;
    // Runs the listener once the pictures are downloaded; at once when they already are.
    void Callback(std::function<void()> listener);

protected:
    void Awake() override;
    void Start() override;

private:
    using Path = std::filesystem::path;

    engine::Routine DownloadCatalogue();
    engine::Routine DownloadFiles();
    // Null when there is no cached catalogue, or (logged) when it cannot be read.
    std::optional<PellumURLData> ReadCachedCatalogue() const;
    void QueueChangedFiles(const PellumURLData& remote, const std::optional<PellumURLData>& cached);
    void QueueIfChanged(const PellumItemData& item, PellumFileData PellumItemData::*file,
                        const std::optional<PellumURLData>& cached);
    bool RemoveStaleFiles() const;
    void EndDownloads();
    Path CachePath(std::string_view fileName) const { return Path(urlPath) / fileName; }

    static inline engine::Handle<DownloadGitAssets> _load;
    static inline std::string configuredBaseURL;

    std::vector<std::function<void()>> _callback;
    std::optional<PellumURLData> _localData;
    std::deque<std::string> urlQueue;
};

}  // namespace GitDownloadAssets
