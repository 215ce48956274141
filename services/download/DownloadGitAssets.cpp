#include "services/download/DownloadGitAssets.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ImageDecoder.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"

namespace GitDownloadAssets {

namespace {

// Outside text in a log line: quoted, control characters escaped.
std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A name that stays inside the cache folder and is not the catalogue's own file.
bool IsPictureName(std::string_view name) {
    return engine::Files::IsPlainFileName(name) && name != DownloadGitAssets::kCatalogueFile;
}

}  // namespace

void DownloadGitAssets::ResetStatics() {
    Configure({});
}

DownloadGitAssets& DownloadGitAssets::Load() {
    if (DownloadGitAssets* existing = _load.Get()) return *existing;
    auto* object = engine::GameObject::Create("DownloadGitAssets");
    engine::GameObject::DontDestroyOnLoad(object);
    auto* downloader = object->AddComponent<DownloadGitAssets>();
    // Awake waits while a scene is being built; a second Load meanwhile must find this one.
    _load = downloader;
    return *downloader;
}

void DownloadGitAssets::Configure(std::string baseURL) {
    configuredBaseURL = std::move(baseURL);
}

void DownloadGitAssets::Awake() {
    _load = this;
    if (baseURL.empty()) baseURL = configuredBaseURL;
    if (!baseURL.empty() && baseURL.back() != '/') baseURL.push_back('/');
}

void DownloadGitAssets::Start() {
    urlPath = (engine::Files::DataFolder() / kCacheFolder).string();
    if (auto cached = ReadCachedCatalogue()) _localData = std::move(cached);
    StartCoroutine(DownloadCatalogue());
}

std::optional<PellumURLData> DownloadGitAssets::ReadCachedCatalogue() const {
    const Path file = CachePath(kCatalogueFile);
    if (!engine::Files::Exists(file)) return std::nullopt;
    const auto text = engine::Files::ReadAllText(file);
    if (!text) return std::nullopt;
    auto catalogue = PellumURLData::Parse(*text);
    if (!catalogue) {
        engine::Debug::LogError("The cached catalogue " + file.string() +
                                " is not a readable catalogue; it is treated as absent");
    }
    return catalogue;
}

engine::Routine DownloadGitAssets::DownloadCatalogue() {
    if (baseURL.empty()) {
        engine::Debug::LogError(
            "No catalogue address is configured; only the cached catalogue is used");
        co_return;
    }
    const std::string url = baseURL + kCatalogueFile;
    const auto request = engine::HttpClient::Current().Get(url);
    co_await request->Completed();
    const engine::HttpResponse& response = request->Response();
    if (!response.Succeeded()) {
        engine::Debug::LogError("Catalogue download failed: " + response.error);
        if (auto cached = ReadCachedCatalogue()) _localData = std::move(cached);
        co_return;
    }
    auto remote = PellumURLData::Parse(response.Text());
    if (!remote) {
        // Neither the catalogue in use nor the cached file gives way to it.
        engine::Debug::LogError("The catalogue from " + url +
                                " is not a readable catalogue; the cached one stays in use");
        co_return;
    }
    if (!engine::Files::CreateFolder(urlPath)) co_return;
    QueueChangedFiles(*remote, ReadCachedCatalogue());
    if (!RemoveStaleFiles()) co_return;
    _localData = std::move(remote);
    if (!engine::Files::WriteAllBytes(CachePath(kCatalogueFile), response.body)) co_return;
    co_await DownloadFiles();
}

void DownloadGitAssets::QueueChangedFiles(const PellumURLData& remote,
                                          const std::optional<PellumURLData>& cached) {
    for (const PellumItemData& item : remote.datas) {
        QueueIfChanged(item, &PellumItemData::imageFile, cached);
        QueueIfChanged(item, &PellumItemData::bjFile, cached);
    }
}

// A picture is current when the cached catalogue has the same series with the same file and
// tag for it, and the file is in the cache folder.
void DownloadGitAssets::QueueIfChanged(const PellumItemData& item,
                                       PellumFileData PellumItemData::*file,
                                       const std::optional<PellumURLData>& cached) {
    const PellumFileData& wanted = item.*file;
    if (!IsPictureName(wanted.fileName)) {
        engine::Debug::LogError("The catalogue entry " + Quoted(item.epName) +
                                " names the picture " + Quoted(wanted.fileName) +
                                ", which is not a plain file name; it is never downloaded");
        return;
    }
    if (std::find(urlQueue.begin(), urlQueue.end(), wanted.fileName) != urlQueue.end()) return;
    const bool listed =
        cached &&
        std::any_of(cached->datas.begin(), cached->datas.end(), [&](const PellumItemData& old) {
            const PellumFileData& had = old.*file;
            return old.epName == item.epName && had.fileName == wanted.fileName &&
                   had.md5 == wanted.md5;
        });
    if (!listed || !engine::Files::Exists(CachePath(wanted.fileName)))
        urlQueue.push_back(wanted.fileName);
}

// Old copies go before anything is fetched or the new catalogue is stored: a download that
// fails or is cut short then leaves the picture missing, so a later launch fetches it again,
// and no old picture ever stays under a newer tag.
bool DownloadGitAssets::RemoveStaleFiles() const {
    return std::all_of(urlQueue.begin(), urlQueue.end(), [this](const std::string& name) {
        return engine::Files::Delete(CachePath(name));
    });
}

engine::Routine DownloadGitAssets::DownloadFiles() {
    while (!urlQueue.empty()) {
        const std::string name = std::move(urlQueue.front());
        urlQueue.pop_front();
        const auto request = engine::HttpClient::Current().Get(baseURL + name);
        co_await request->Completed();
        const engine::HttpResponse& response = request->Response();
        if (!response.Succeeded()) {
            engine::Debug::LogError("Download of the picture " + name +
                                    " failed: " + response.error);
            continue;
        }
        // A page of the host or a cut file would otherwise stay cached under the current tag.
        if (!engine::ImageDecoder::Decode(response.body, "the downloaded picture " + name))
            continue;
        if (!engine::Files::CreateFolder(urlPath)) co_return;
        if (!engine::Files::WriteAllBytes(CachePath(name), response.body)) co_return;
    }
    EndDownloads();
}

void DownloadGitAssets::EndDownloads() {
    isLoadingEnd = true;
    const auto listeners = std::exchange(_callback, {});
    for (const auto& listener : listeners) listener();
}

void DownloadGitAssets::Callback(std::function<void()> listener) {
    if (!listener) return;
    if (isLoadingEnd)
        listener();
    else
        _callback.push_back(std::move(listener));
}

std::shared_ptr<const engine::Texture2D> DownloadGitAssets::GetTexture(
    std::string_view fileName) const {
    if (!IsPictureName(fileName)) {
        engine::Debug::LogError("The picture " + Quoted(fileName) +
                                " is not a plain file name; it is not read");
        return nullptr;
    }
    if (urlPath.empty()) return nullptr;
    const Path file = CachePath(fileName);
    if (!engine::Files::Exists(file)) return nullptr;
    const auto bytes = engine::Files::ReadAllBytes(file);
    if (!bytes) return nullptr;
    auto texture = engine::ImageDecoder::Decode(*bytes, file.string());
    if (!texture) return nullptr;
    return std::make_shared<const engine::Texture2D>(std::move(*texture));
}

}  // namespace GitDownloadAssets
