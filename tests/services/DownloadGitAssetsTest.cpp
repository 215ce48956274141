/*
 * Runs the picture downloader against a local HTTP server and a temporary data folder, and checks
 * what it requests, stores, logs and hands out. The fixture serves a catalogue and its pictures;
 * Launch starts a fresh engine over the same folder, Settle steps it until no transfer is left,
 * and NewRequests tells what that launch asked for. Since the folder outlives the engine, a test
 * can fill the cache in one launch, change the served files or the cache, and watch how the next
 * launch reacts. Files are compared by their whole content, so a picture's width shows which copy
 * was kept.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "services/download/DownloadGitAssets.h"
#include "services/download/SpriteTools.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using GitDownloadAssets::DownloadGitAssets;
using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

using Bytes = std::string;
// Every file under a folder, by relative path, with its content.
using Snapshot = std::map<std::string, Bytes>;

// The writer may hand over a file in several pieces, so each call appends to the string behind the
// untyped pointer and never replaces it.
void AppendBytes(void* out, void* data, int size) {
    static_cast<Bytes*>(out)->append(static_cast<const char*>(data),
                                     static_cast<std::size_t>(size));
}

// A PNG whose width tells which version of a picture it is.
Bytes Png(int width, int height = 2) {
    // Three bytes a pixel, all the same grey: width 10 and height 2 take 60 bytes. Equal sizes
    // give equal files, so a test can build the expected content again with the same call.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3, 0x7f);
    Bytes file;
    stbi_write_png_to_func(AppendBytes, &file, width, height, 3, pixels.data(), width * 3);
    return file;
}

// One series of the catalogue with its two pictures. The tags are written under the md5 key but
// are plain marks such as "a1", not digests of the files; a test changes one to announce a new
// version.
struct Tile {
    std::string epName;
    std::string image;
    std::string imageTag;
    std::string background;
    std::string backgroundTag;
};

// Keys in the file's own order and layout, so a byte-for-byte copy can be told from a rewrite.
std::string CatalogueText(const std::vector<Tile>& tiles) {
    std::string text = "{\n  \"datas\": [";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        text += (i ? ",\n" : "\n");
        // The values are pasted in without JSON escaping, so a backslash in a name is read as the
        // start of an escape by whoever parses the text. The extra key unknownKey has to be
        // tolerated by the reader and has to survive in the cached copy.
        text += "    {\"epName\": \"" + t.epName + "\", \"imageFile\": {\"fileName\": \"" +
                t.image + "\", \"md5\": \"" + t.imageTag + "\"}, \"bjFile\": {\"fileName\": \"" +
                t.background + "\", \"md5\": \"" + t.backgroundTag +
                "\"}, \"Google_URL\": \"https://store.example.com/" + t.epName +
                "\", \"Google_GetURL\": \"https://get.example.com/" + t.epName +
                "\", \"iOS_URL\": \"ios-" + t.epName + "\", \"iOS_GetURL\": \"ios-get-" + t.epName +
                "\", \"unknownKey\": [1, 2]}";
    }
    return text + "\n  ]\n}\n";
}

// Two series with two pictures each. With the catalogue itself that makes the five files of a full
// cache.
const std::vector<Tile> kTiles = {{"Alpha", "a.png", "a1", "a_bg.png", "abg1"},
                                  {"Beta", "b.png", "b1", "b_bg.png", "bbg1"}};

// A missing folder gives an empty snapshot, the same as an empty one. Subfolders are listed too,
// with a slash after the name and no content, so a folder made by mistake shows up in a
// comparison.
Snapshot Contents(const fs::path& folder) {
    Snapshot files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            files[name + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Makes the parent folders first, so a cache can be laid out before any launch has created it. An
// existing file is replaced.
void WriteFile(const fs::path& path, const Bytes& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class DownloadGitAssetsTest : public ::testing::Test {
protected:
    // Images are 10 pixels wide and backgrounds 20, so the two kinds cannot be mistaken for each
    // other. Later tests serve other widths to mark newer versions.
    DownloadGitAssetsTest() {
        fs::create_directories(dataFolder);
        ServeCatalogue(kTiles);
        for (const Tile& tile : kTiles) {
            server.AddFile(tile.image, Png(10));
            server.AddFile(tile.background, Png(20));
        }
    }
    // The engine goes first, while the server still runs. Then the gate is opened so that a
    // handler still waiting in the held route returns at once instead of sitting out its ten
    // seconds while the server is torn down.
    ~DownloadGitAssetsTest() override {
        engine.reset();
        {
            std::lock_guard lock(gateMutex);
            gateOpen = true;
        }
        gateChanged.notify_all();
    }

    void ServeCatalogue(const std::vector<Tile>& tiles) {
        ServeCatalogueText(CatalogueText(tiles));
    }
    void ServeCatalogueText(const std::string& text) {
        // The exact text is kept, since tests compare the cached catalogue with it byte for byte.
        servedCatalogue = text;
        server.AddFile(DownloadGitAssets::kCatalogueFile, text);
    }

    // A new run of the game: a fresh engine over the same data folder, and the downloader the
    // cross-promotion screen makes.
    DownloadGitAssets& Launch(const std::string& baseURL) {
        // Ends the previous run before the next begins. No test uses a downloader reference from
        // an earlier Launch after this point.
        engine.reset();
        engine.emplace();
        (*engine)->DeviceInfo().persistentDataPath = dataFolder;
        engine::HttpSettings settings;
        settings.connectTimeout = 1s;
        // Short enough that the held route fails quickly, and far below the ten seconds that
        // Settle allows.
        settings.totalTimeout = 300ms;
        engine::HttpClient::Current().Configure(settings);
        // The address must be set before Load, which makes the downloader. The request count is
        // also taken before it, so that the catalogue request of this launch is counted as new.
        DownloadGitAssets::Configure(baseURL);
        requestsBefore = server.Requests().size();
        return DownloadGitAssets::Load();
    }
    DownloadGitAssets& Launch() { return Launch(server.Url("")); }

    // Steps frames, a millisecond of real time apart, until the downloader has nothing left to
    // wait for.
    void Settle(const DownloadGitAssets& downloader) {
        // The deadline turns a download that never ends into a failure instead of a hanging run.
        // An ASSERT in a helper leaves only the helper, so the calling test still goes on to its
        // own checks.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        do {
            (*engine)->Step();
            std::this_thread::sleep_for(1ms);
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the downloads never ended";
        } while (downloader.urlPath.empty() || engine::HttpClient::Current().InFlight() > 0);
    }

    // A first launch that fetched and cached every picture of kTiles.
    void CacheEverything() {
        DownloadGitAssets& downloader = Launch();
        Settle(downloader);
        ASSERT_TRUE(downloader.isLoadingEnd);
        // The catalogue and four pictures. This holds for any catalogue of two series with four
        // different pictures, which is how the broken picture test can use it with a renamed
        // image.
        ASSERT_EQ(Contents(cacheFolder).size(), 5u);
    }

    // Paths the server was asked for since the last launch.
    std::vector<std::string> NewRequests() const {
        // One copy is taken so that both iterators belong to the same vector. Requests made before
        // the last launch are skipped by their count.
        const auto all = server.Requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(requestsBefore), all.end()};
    }

    void AddRoutes(httplib::Server& routes) {
        // Never answers before the test ends: a timeout.
        routes.Get("/held/Olvarene.json",
                   [this](const httplib::Request&, httplib::Response& response) {
                       std::unique_lock lock(gateMutex);
                       // The predicate guards against wake-ups without a cause and lets a request
                       // that arrives after the opening pass straight through. The client has
                       // given up long before the ten seconds are over.
                       gateChanged.wait_for(lock, 10s, [this] { return gateOpen; });
                       response.set_content("{}", "application/json");
                   });
        // Announces more bytes than it sends, then drops the connection.
        routes.Get("/cut.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(4096, "image/png",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              // These 40 bytes contain the PNG signature (8) and
                                              // the whole header chunk (25), so the start looks
                                              // like a real picture and only the missing rest
                                              // tells that it is not.
                                              const Bytes start = Png(10).substr(0, 40);
                                              // Returning false after this write makes the server
                                              // give up the response, with 40 of the announced
                                              // 4096 bytes sent.
                                              sink.write(start.data(), start.size());
                                              return false;
                                          });
        });
    }

    testing_support::TempFolder root;
    // Built from root, and cacheFolder from this one, so the three have to stay declared in this
    // order.
    const fs::path dataFolder = root / "data";
    const fs::path cacheFolder = dataFolder / "URLAssets";
    // The gate members stand before the server and are therefore destroyed after it, as the
    // handler of the held route uses them.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    LocalHttpServer server{[this](httplib::Server& routes) { AddRoutes(routes); }};
    std::string servedCatalogue;
    std::size_t requestsBefore = 0;
    // Optional because a test may go through several engines, one for each Launch. Declared last,
    // so it is destroyed before the server and the folder it uses.
    std::optional<testing_support::TestEngine> engine;
};

TEST_F(DownloadGitAssetsTest, FirstLaunchFetchesTheCatalogueThenEveryPictureInCatalogueOrder) {
    DownloadGitAssets& downloader = Launch();
    EXPECT_EQ(downloader.GetLocalData(), nullptr) << "nothing is read before the first frame";
    EXPECT_EQ(&DownloadGitAssets::Load(), &downloader);
    int listened = 0;
    downloader.Callback([&] { ++listened; });
    Settle(downloader);

    // The order is checked as well as the set: the catalogue first, then for each series its image
    // and its background.
    EXPECT_EQ(NewRequests(), (std::vector<std::string>{"/Olvarene.json", "/a.png", "/a_bg.png",
                                                       "/b.png", "/b_bg.png"}));
    EXPECT_TRUE(downloader.isLoadingEnd);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(downloader.urlPath, cacheFolder.string());
    const Snapshot cache = Contents(cacheFolder);
    // The catalogue must be the served text unchanged, with its layout and the unknown key, which
    // a parsed and rewritten copy would not reproduce.
    EXPECT_EQ(cache, (Snapshot{{"Olvarene.json", servedCatalogue},
                               {"a.png", Png(10)},
                               {"a_bg.png", Png(20)},
                               {"b.png", Png(10)},
                               {"b_bg.png", Png(20)}}));

    const auto* catalogue = downloader.GetLocalData();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->datas.size(), 2u);
    const auto& beta = catalogue->datas[1];
    EXPECT_EQ(beta.epName, "Beta");
    EXPECT_EQ(beta.imageFile.fileName, "b.png");
    EXPECT_EQ(beta.bjFile.md5, "bbg1");
    EXPECT_EQ(beta.Google_URL, "https://store.example.com/Beta");
    EXPECT_EQ(beta.Google_GetURL, "https://get.example.com/Beta");
    EXPECT_EQ(beta.iOS_GetURL, "ios-get-Beta");

    const auto texture = downloader.GetTexture("a_bg.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 20);
    const auto sprite = SpriteTools::Texture2DToSprite(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size.x, 20);
    EXPECT_EQ(sprite->size.y, 2);
    // The middle of the picture, given as a fraction of its size and not in pixels.
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_EQ(sprite->pivot.y, 0.5f);
    EXPECT_EQ(downloader.GetTexture("c.png"), nullptr);
    EXPECT_EQ(SpriteTools::Texture2DToSprite(nullptr), nullptr);

    // A listener that comes after the end runs at once, and only once.
    int late = 0;
    downloader.Callback([&] { ++late; });
    EXPECT_EQ(late, 1);
    (*engine)->Step(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(listened, 1);
}

TEST_F(DownloadGitAssetsTest, TheDownloaderMadeOnDemandSurvivesSceneLoads) {
    DownloadGitAssets& downloader = Launch();
    EXPECT_EQ(downloader.gameObject().name, "DownloadGitAssets");
    // A scene load replaces the loaded scene but not the persistent one, so an object living there
    // keeps its downloads and listeners.
    EXPECT_EQ(downloader.gameObject().scene(), &(*engine)->Scenes().Persistent());
}

TEST_F(DownloadGitAssetsTest, AMatchingCatalogueFetchesNoPictureAndRunsTheListeners) {
    CacheEverything();
    const Snapshot cached = Contents(cacheFolder);
    DownloadGitAssets& downloader = Launch();
    int listened = 0;
    downloader.Callback([&] { ++listened; });
    Settle(downloader);
    // The catalogue is fetched even when all is cached, since only its tags tell whether a picture
    // has changed. Equal tags and present files leave nothing more to ask for, and the work still
    // counts as finished.
    EXPECT_EQ(NewRequests(), std::vector<std::string>{"/Olvarene.json"});
    EXPECT_TRUE(downloader.isLoadingEnd);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(Contents(cacheFolder), cached);
}

// The address is a function because the server's port is known only once the fixture exists, long
// after the case list is built.
struct CatalogueFailure {
    const char* name;
    std::function<std::string(const LocalHttpServer&)> baseURL;
};

void PrintTo(const CatalogueFailure& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueFailureTest : public DownloadGitAssetsTest,
                             public ::testing::WithParamInterface<CatalogueFailure> {};

// The cache is filled by a good launch and the next one gets an address that fails. The cached
// catalogue must be there after one frame, before the failure is known, and still be there
// afterwards, with its pictures readable.
TEST_P(CatalogueFailureTest, TheCacheIsServedAndNoListenerRuns) {
    CacheEverything();
    const Snapshot cached = Contents(cacheFolder);
    engine::LogCapture log;
    DownloadGitAssets& downloader = Launch(GetParam().baseURL(server));
    int listened = 0;
    downloader.Callback([&] { ++listened; });
    (*engine)->Step();
    ASSERT_NE(downloader.GetLocalData(), nullptr) << "the cached catalogue serves at once";
    EXPECT_EQ(downloader.GetLocalData()->datas.size(), 2u);
    Settle(downloader);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Catalogue download failed: "));
    ASSERT_NE(downloader.GetLocalData(), nullptr);
    EXPECT_EQ(downloader.GetLocalData()->datas[0].epName, "Alpha");
    // A failed catalogue is not a finished load: the flag stays false and the listener stays
    // silent, though cached data is available.
    EXPECT_FALSE(downloader.isLoadingEnd);
    EXPECT_EQ(listened, 0);
    EXPECT_NE(downloader.GetTexture("b.png"), nullptr);
    EXPECT_EQ(Contents(cacheFolder), cached);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogueFailureTest,
    ::testing::Values(
        CatalogueFailure{"ConnectionRefused",
                         [](const LocalHttpServer&) {
                             return "http://127.0.0.1:" +
                                    std::to_string(LocalHttpServer::UnusedPort()) + "/";
                         }},
        CatalogueFailure{"NotFound", [](const LocalHttpServer& s) { return s.Url("elsewhere/"); }},
        CatalogueFailure{"Timeout", [](const LocalHttpServer& s) { return s.Url("held/"); }}),
    [](const ::testing::TestParamInfo<CatalogueFailure>& info) { return info.param.name; });

TEST_F(DownloadGitAssetsTest, ALaunchWithoutNetworkOrCacheHasNoCatalogueAndWritesNothing) {
    engine::LogCapture log;
    DownloadGitAssets& downloader =
        Launch("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/");
    Settle(downloader);
    EXPECT_EQ(downloader.GetLocalData(), nullptr);
    EXPECT_FALSE(downloader.isLoadingEnd);
    // The folder is not even created when there is nothing to put into it.
    EXPECT_FALSE(fs::exists(cacheFolder));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Catalogue download failed"));
}

// One difference between the cache and the server: remote edits the catalogue to be served, local
// edits the cached files, and fetched lists the pictures expected in request order. Either
// function may be left empty.
struct CatalogueChange {
    const char* name;
    std::function<void(std::vector<Tile>&)> remote;
    std::function<void(const fs::path& cache)> local;
    std::vector<std::string> fetched;
};

void PrintTo(const CatalogueChange& c, std::ostream* out) {
    *out << c.name;
}

class CatalogueChangeTest : public DownloadGitAssetsTest,
                            public ::testing::WithParamInterface<CatalogueChange> {};

TEST_P(CatalogueChangeTest, FetchesExactlyThePicturesThatAreNewOrMissing) {
    CacheEverything();
    const CatalogueChange& change = GetParam();
    std::vector<Tile> tiles = kTiles;
    // Calling an empty std::function throws, so a case that changes only one side is tested for it
    // here.
    if (change.remote) change.remote(tiles);
    if (change.local) change.local(cacheFolder);
    ServeCatalogue(tiles);
    // All pictures are served again in new widths, the unchanged ones too. The request list then
    // proves that a file with an unchanged tag is not fetched merely because its content differs.
    for (const Tile& tile : tiles) {
        server.AddFile(tile.image, Png(11));
        server.AddFile(tile.background, Png(21));
    }
    DownloadGitAssets& downloader = Launch();
    Settle(downloader);

    std::vector<std::string> expected{"/Olvarene.json"};
    for (const std::string& name : change.fetched) expected.push_back("/" + name);
    EXPECT_EQ(NewRequests(), expected);
    EXPECT_TRUE(downloader.isLoadingEnd);
    const Snapshot cache = Contents(cacheFolder);
    EXPECT_EQ(cache.at("Olvarene.json"), servedCatalogue);
    for (const std::string& name : change.fetched) {
        // Compared with the server's own file, which shows that the new 11 or 21 pixel version
        // replaced the cached one.
        EXPECT_EQ(cache.at(name), Contents(server.Folder()).at(name)) << name;
    }
}

// Each case gives the smallest fetch expected. Renaming a series fetches both its pictures
// although names and tags of the files are unchanged, so cached entries are matched by series
// name; a new file name under an old tag is fetched as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, CatalogueChangeTest,
    ::testing::Values(
        CatalogueChange{"ImageTagChanged", [](auto& t) { t[0].imageTag = "a2"; }, {}, {"a.png"}},
        CatalogueChange{
            "BackgroundTagChanged", [](auto& t) { t[1].backgroundTag = "bbg2"; }, {}, {"b_bg.png"}},
        CatalogueChange{"CachedFileMissing",
                        {},
                        [](const fs::path& cache) { fs::remove(cache / "a_bg.png"); },
                        {"a_bg.png"}},
        CatalogueChange{
            "SeriesRenamed", [](auto& t) { t[1].epName = "Gamma"; }, {}, {"b.png", "b_bg.png"}},
        CatalogueChange{"FileRenamedUnderTheSameTag",
                        [](auto& t) { t[0].image = "a_new.png"; },
                        {},
                        {"a_new.png"}},
        CatalogueChange{"NewSeries",
                        [](auto& t) {
                            // Inserted at the front, which moves Alpha and Beta down one place.
                            // They are not fetched again, so entries are not matched by position.
                            t.insert(t.begin(), Tile{"Gamma", "g.png", "g1", "g_bg.png", "gbg1"});
                        },
                        {},
                        {"g.png", "g_bg.png"}},
        CatalogueChange{"SharedPictureQueuedOnce",
                        [](auto& t) {
                            // shared_bg.png is the background of Gamma and the image of Delta. It
                            // is expected once, at the place of its first use.
                            t.push_back(Tile{"Gamma", "g.png", "g1", "shared_bg.png", "s1"});
                            t.push_back(Tile{"Delta", "shared_bg.png", "s1", "d_bg.png", "d1"});
                        },
                        {},
                        {"g.png", "shared_bg.png", "d_bg.png"}}),
    [](const ::testing::TestParamInfo<CatalogueChange>& info) { return info.param.name; });

// One way for a picture to fail. The file name also selects the failure where a route of that name
// answers, as with cut.png.
struct BadPicture {
    const char* name;
    const char* fileName;
    // Serves the broken picture; empty: the host does not have it.
    std::function<void(const LocalHttpServer&)> serve;
};

void PrintTo(const BadPicture& c, std::ostream* out) {
    *out << c.name;
}

class BadPictureTest : public DownloadGitAssetsTest,
                       public ::testing::WithParamInterface<BadPicture> {};

// The broken picture is the image of the first series, already cached under an older tag.
TEST_P(BadPictureTest, IsLoggedNotStoredAndItsOldCopyGoesSoALaterLaunchFetchesIt) {
    const BadPicture& bad = GetParam();
    std::vector<Tile> tiles = kTiles;
    tiles[0].image = bad.fileName;
    ServeCatalogue(tiles);
    // A good version comes first, so that CacheEverything succeeds and an old copy lies in the
    // cache when the failure happens.
    server.AddFile(bad.fileName, Png(10));
    CacheEverything();

    tiles[0].imageTag = "a2";
    ServeCatalogue(tiles);
    // As long as the file exists it is what the server sends, even where a route has the same
    // name. Removing it lets the route, the missing file or the replacement from serve take
    // effect.
    fs::remove(server.Folder() / bad.fileName);
    if (bad.serve) bad.serve(server);
    engine::LogCapture log;
    DownloadGitAssets& downloader = Launch();
    int listened = 0;
    downloader.Callback([&] { ++listened; });
    Settle(downloader);

    // The old copy must go because the new catalogue, already carrying the new tag, is stored in
    // this launch. With the old file still there, the next launch would see equal tags and a
    // present file and keep the outdated picture.
    EXPECT_FALSE(fs::exists(cacheFolder / bad.fileName));
    EXPECT_EQ(downloader.GetTexture(bad.fileName), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, bad.fileName));
    EXPECT_TRUE(downloader.isLoadingEnd) << "the rest of the queue goes on";
    EXPECT_EQ(listened, 1);
    // The catalogue and the three other pictures.
    EXPECT_EQ(Contents(cacheFolder).size(), 4u) << "everything else stays";

    server.AddFile(bad.fileName, Png(12));
    DownloadGitAssets& next = Launch();
    Settle(next);
    // The tags are equal this time, so the absence of the file alone causes the request. The width
    // of 12 below shows that the new version arrived.
    EXPECT_EQ(NewRequests(),
              (std::vector<std::string>{"/Olvarene.json", "/" + std::string(bad.fileName)}));
    ASSERT_NE(next.GetTexture(bad.fileName), nullptr);
    EXPECT_EQ(next.GetTexture(bad.fileName)->width, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPictureTest,
    ::testing::Values(BadPicture{"NotFound", "gone.png", {}}, BadPicture{"Timeout", "hold", {}},
                      BadPicture{"CutOffInTransfer", "cut.png", {}},
                      BadPicture{"HostPageInsteadOfPicture", "page.png",
                                 [](const LocalHttpServer& s) {
                                     // The transfer itself succeeds here, so only looking at the
                                     // content can tell that this is no picture.
                                     s.AddFile("page.png",
                                               "<html><body>Rate limited</body></html>");
                                 }},
                      BadPicture{"TruncatedFile", "half.png",
                                 [](const LocalHttpServer& s) {
                                     const Bytes png = Png(10);
                                     // Half of the file arrives as a complete response with an
                                     // intact header, so a check of the first bytes or of the
                                     // transfer would accept it.
                                     s.AddFile("half.png", png.substr(0, png.size() / 2));
                                 }}),
    [](const ::testing::TestParamInfo<BadPicture>& info) { return info.param.name; });

TEST_F(DownloadGitAssetsTest, AnUnreadableRemoteCatalogueLeavesTheCacheInUseAndUntouched) {
    CacheEverything();
    const Snapshot cached = Contents(cacheFolder);
    // From text that is no JSON, through JSON cut short and wrong types at each level, to a name
    // that is not valid UTF-8. The kinds differ because each can fail at another point of the
    // reading.
    const std::vector<std::string> malformed = {
        "Not Found",
        "{\"datas\": [{\"epName\": \"Alpha\"",
        "[1, 2]",
        "{\"datas\": 5}",
        "{\"datas\": [{\"epName\": 7}]}",
        "{\"datas\": [{\"imageFile\": \"a.png\"}]}",
        "{\"datas\": [{\"epName\": \"\xff\xfe\"}]}",
    };
    // All of them run over the same cache, so the comparison at the end also shows that no earlier
    // text left anything behind.
    for (const std::string& text : malformed) {
        ServeCatalogueText(text);
        engine::LogCapture log;
        DownloadGitAssets& downloader = Launch();
        Settle(downloader);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "is not a readable catalogue; the cached one stays in use"))
            << text;
        ASSERT_NE(downloader.GetLocalData(), nullptr) << text;
        EXPECT_EQ(downloader.GetLocalData()->datas.size(), 2u) << text;
        EXPECT_EQ(NewRequests(), std::vector<std::string>{"/Olvarene.json"}) << text;
        EXPECT_FALSE(downloader.isLoadingEnd) << text;
        EXPECT_EQ(Contents(cacheFolder), cached) << text;
    }
}

TEST_F(DownloadGitAssetsTest, AnUnreadableCachedCatalogueCountsAsAbsent) {
    WriteFile(cacheFolder / "Olvarene.json", "{\"datas\": [");
    // Three pixels wide, to be told apart from the served picture of ten.
    WriteFile(cacheFolder / "a.png", Png(3));

    // Offline: no catalogue at all, and nothing removed.
    engine::LogCapture log;
    DownloadGitAssets& offline =
        Launch("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/");
    Settle(offline);
    EXPECT_EQ(offline.GetLocalData(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "is not a readable catalogue; it is treated as absent"));
    EXPECT_EQ(Contents(cacheFolder).size(), 2u);

    // Online: every picture is fetched again, the old one included, and the file is replaced.
    DownloadGitAssets& online = Launch();
    Settle(online);
    EXPECT_EQ(NewRequests(), (std::vector<std::string>{"/Olvarene.json", "/a.png", "/a_bg.png",
                                                       "/b.png", "/b_bg.png"}));
    EXPECT_EQ(Contents(cacheFolder).at("Olvarene.json"), servedCatalogue);
    // Without a readable catalogue there is no tag to compare with, so the file on disk is
    // replaced although it is a valid picture.
    EXPECT_EQ(online.GetTexture("a.png")->width, 10);
}

TEST_F(DownloadGitAssetsTest, HostileFileNamesAreNeverFetchedWrittenOrRead) {
    CacheEverything();
    // These go into the catalogue text unescaped and are decoded by the JSON reader. The entry
    // with \\n in this source therefore reaches the downloader as a name with a line break, and
    // the one with four backslashes as a name with one.
    const std::vector<std::string> hostile = {
        "../x.png",  "/etc/passwd",    "a/b.png",        "", "..", ".hidden.png", "Olvarene.json",
        "x\\ny.png", "c:\\\\evil.png", "%2e%2e%2fx.png",
    };
    std::vector<Tile> tiles = kTiles;
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        // Each refused image is paired with a proper background, so the test also shows that one
        // bad name costs neither the other picture of its series nor the rest of the list.
        tiles.push_back(Tile{"Bad" + std::to_string(i), hostile[i], "t",
                             "ok" + std::to_string(i) + ".png", "t"});
        server.AddFile("ok" + std::to_string(i) + ".png", Png(5));
    }
    ServeCatalogue(tiles);
    // A picture where "../x.png" would land, to show it is not read either.
    WriteFile(dataFolder / "x.png", Png(7));
    // Taken from the root and not from the cache folder, so a file written anywhere around the
    // cache would show in the comparison.
    const Snapshot outside = Contents(root.Path());

    engine::LogCapture log;
    DownloadGitAssets& downloader = Launch();
    Settle(downloader);

    std::vector<std::string> expected{"/Olvarene.json"};
    for (std::size_t i = 0; i < hostile.size(); ++i)
        expected.push_back("/ok" + std::to_string(i) + ".png");
    // Only the backgrounds are asked for: a refused name is dropped before any request is made.
    EXPECT_EQ(NewRequests(), expected);
    EXPECT_TRUE(downloader.isLoadingEnd);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "names the picture \"../x.png\", which is not a plain file name"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"/etc/passwd\""));
    // The name holds a real line break by now, while the log is expected to show it as a backslash
    // and an n, which keeps the message on one line.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"x\\ny.png\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"\""));

    // Outside the cache folder nothing changed; inside, only the new pictures and catalogue.
    Snapshot now = Contents(root.Path());
    // Starts from the state before the launch and adds only what is allowed to change, so anything
    // else that appears or disappears fails the comparison.
    Snapshot expectedNow = outside;
    expectedNow["data/URLAssets/Olvarene.json"] = servedCatalogue;
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        expectedNow["data/URLAssets/ok" + std::to_string(i) + ".png"] = Png(5);
    }
    EXPECT_EQ(now, expectedNow);

    // Reading checks the name on its own. Real files stand behind "../x.png" and Olvarene.json, so
    // a null for these comes from the refusal and not from a missing file.
    for (const char* name : {"../x.png", "/etc/passwd", "a/b.png", "Olvarene.json", ""}) {
        EXPECT_EQ(downloader.GetTexture(name), nullptr) << name;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The picture \"../x.png\" is not a plain file name"));
}

TEST_F(DownloadGitAssetsTest, AFileInThePlaceOfTheCacheFolderEndsTheWorkAndIsKept) {
    // A plain file now has the name that the cache folder needs, so the folder cannot be made.
    WriteFile(cacheFolder, "not a folder");
    engine::LogCapture log;
    DownloadGitAssets& downloader = Launch();
    Settle(downloader);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot create folder"));
    // The catalogue arrives, but with no place to store pictures none is requested.
    EXPECT_EQ(NewRequests(), std::vector<std::string>{"/Olvarene.json"});
    EXPECT_FALSE(downloader.isLoadingEnd);
    EXPECT_EQ(Contents(root.Path()), (Snapshot{{"data/", ""}, {"data/URLAssets", "not a folder"}}));
}

TEST_F(DownloadGitAssetsTest, WithoutAConfiguredAddressOnlyTheCacheIsUsed) {
    CacheEverything();
    engine::LogCapture log;
    DownloadGitAssets& downloader = Launch("");
    Settle(downloader);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No catalogue address is configured"));
    // Not even the catalogue is asked for, while the one stored by the first launch is still
    // handed out.
    EXPECT_EQ(NewRequests(), std::vector<std::string>{});
    ASSERT_NE(downloader.GetLocalData(), nullptr);
    EXPECT_EQ(downloader.GetLocalData()->datas.size(), 2u);
}

}  // namespace
