/*
 * Boots a small scene whose shell owns three services and checks that start-up completes with
 * three reports, whatever the local backends are scripted to do. The scripts and stored
 * preferences are put in place before the boot, because the services pick them up while they
 * initialise. Every preference access passes through a store that remembers its creating thread,
 * so a callback that reads or writes from a worker shows up as a failed check. Other tests drive
 * one service directly, follow the user id into the SDK calls, or boot the first scene of the
 * content pack to check the service list there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/RectTransform.h"
#include "services/FacebookSDK.h"
#include "services/FirebaseSDKManager.h"
#include "services/GASDK.h"
#include "services/NotificationPermission.h"
#include "services/download/DownloadGitAssets.h"
#include "shell/GameManager.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

using engine::DependencyStatus;
using engine::GameObject;
using engine::Sdks;

// Preferences that notice being touched from any thread but the one that made them.
class MainThreadOnlyStore final : public engine::PreferenceStore {
public:
    bool TouchedOffMainThread() const { return offMain_; }

    bool HasKey(std::string_view key) const override { return Check().HasKey(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return Check().GetString(key);
    }
    std::optional<int> GetInt(std::string_view key) const override { return Check().GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override {
        return Check().GetFloat(key);
    }
    std::optional<StoredValue> GetStored(std::string_view key) const override {
        return Check().GetStored(key);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Check().SetString(key, value);
    }
    bool SetInt(std::string_view key, int value) override { return Check().SetInt(key, value); }
    bool SetFloat(std::string_view key, float value) override {
        return Check().SetFloat(key, value);
    }
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override {
        return Check().SetStrings(entries);
    }
    void DeleteKey(std::string_view key) override { Check().DeleteKey(key); }
    void DeleteAll() override { Check().DeleteAll(); }

private:
    // Every override reaches the values through here, so the thread is compared before each
    // access. The flag is only ever raised, which means one stray access anywhere in a test is
    // still visible at its end. The method is const yet hands out a mutable reference, so the
    // const readers and the writers can share it.
    engine::MemoryPreferenceStore& Check() const {
        if (std::this_thread::get_id() != mainThread_) offMain_ = true;
        return values_;
    }

    // Taken when the fixture is constructed, which GoogleTest does on the thread that also runs
    // the test body.
    std::thread::id mainThread_ = std::this_thread::get_id();
    // Atomic because a stray access would set it from another thread while the test may be reading
    // it, and mutable because the reading overrides are const.
    mutable std::atomic<bool> offMain_ = false;
    mutable engine::MemoryPreferenceStore values_;
};

// Registers a builder for the scene "Boot". The services are children of the shell object and join
// its list in the order GASDK, FacebookSDK, FirebaseSDKManager. The configuration names a single
// chapter, which is enough for the shell to have a scene to go to.
engine::SceneCatalogue ServicesScene() {
    engine::SceneCatalogue catalogue;
    catalogue.Register("Boot", [] {
        auto* shell = GameObject::Create("GameManager");
        auto* manager = shell->AddComponent<GameManager>();
        SceneNameConfig chapters;
        chapters.sceneNames = {"Chapter1"};
        manager->sceneConfig = chapters;
        manager->SDKs.emplace_back(
            GameObject::Create("GASDK", &shell->transform())->AddComponent<GASDK>());
        manager->SDKs.emplace_back(
            GameObject::Create("FacebookSDK", &shell->transform())->AddComponent<FacebookSDK>());
        manager->SDKs.emplace_back(GameObject::Create("FirebaseSDKManager", &shell->transform())
                                       ->AddComponent<FirebaseSDKManager>());
    });
    return catalogue;
}

class StartUpServicesTest : public testing_support::GameFixture {
protected:
    // The base fixture and the prefs member exist by the time the body runs, so this call makes
    // the checking store the installed one before anything boots.
    StartUpServicesTest() : GameFixture(ServicesScene()) { engine::PlayerPrefs::Install(&prefs); }

    void BootUntilServicesReported() {
        ASSERT_TRUE(engine->Boot("Boot"));
        ASSERT_TRUE(engine.RunUntil([] { return GameManager::I && GameManager::I->isInitFulfil; },
                                    60 * 30));
    }

    MainThreadOnlyStore prefs;
};

// One start-up situation: the script changes the local backends before the boot. The name becomes
// the suffix of the generated test, so it has to be unique and made of letters, digits or
// underscores.
struct ServiceScript {
    const char* name;
    std::function<void()> script;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ServiceScript. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ServiceScript& c, std::ostream* out) {
    *out << c.name;
}

class StartUpOutcomesTest : public StartUpServicesTest,
                            public ::testing::WithParamInterface<ServiceScript> {};

// The script has to run before the boot to affect initialisation. The extra run after fulfilment
// leaves time for a duplicate report, which would push the count past 3.
TEST_P(StartUpOutcomesTest, EachServiceReportsExactlyOnceToTheShell) {
    GetParam().script();
    BootUntilServicesReported();
    engine.RunFor(5);
    EXPECT_EQ(GameManager::I->SDKInitFulfilCount, 3);
    EXPECT_FALSE(prefs.TouchedOffMainThread());
}

// A service whose backend fails must report just like one that succeeds, because the shell waits
// for the full count. That is why each case expects the same 3.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StartUpOutcomesTest,
    ::testing::Values(ServiceScript{"AllSucceed", [] {}},
                      ServiceScript{"SocialNetworkFails",
                                    [] { Sdks::LocalSocial().settings.initSucceeds = false; }},
                      ServiceScript{"SocialNetworkAlreadyInitialised",
                                    [] { Sdks::LocalSocial().MarkInitialized(); }},
                      ServiceScript{"DependenciesMissing",
                                    [] {
                                        Sdks::LocalPlatform().settings.dependencyStatus =
                                            DependencyStatus::OutdatedComponent;
                                    }},
                      ServiceScript{"DependencyCheckSlow",
                                    [] {
                                        // Delays the completion of one service well past the start
                                        // of the others, while staying inside the limit of
                                        // BootUntilServicesReported.
                                        Sdks::LocalPlatform().settings.dependencyLatency =
                                            engine::Latency::Seconds(3);
                                    }}),
    [](const ::testing::TestParamInfo<ServiceScript>& info) { return info.param.name; });

// Runs the service without a shell, so the callback given to Init can record the thread it is
// called on. The latency of four frames makes the check complete in a later frame than the call to
// Init.
TEST_F(StartUpServicesTest, DependencyCheckCompletionIsHandledOnTheMainThread) {
    Sdks::LocalPlatform().settings.dependencyLatency = engine::Latency::Frames(4);
    auto* service = GameObject::Create<engine::RectTransform>("FirebaseSDKManager", nullptr)
                        ->AddComponent<FirebaseSDKManager>();
    service->showDebugText =
        GameObject::Create<engine::RectTransform>("DebugText", &service->transform())
            ->AddComponent<engine::Text>();
    std::vector<std::thread::id> reportThreads;
    service->Init([&] { reportThreads.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(engine.RunUntil([&] { return !reportThreads.empty(); }, 60));
    // The comparison is exact, including the leading line break, so any further line added to the
    // label by this point would fail it.
    EXPECT_EQ(service->showDebugText->text, "\nFirebaseMessaging Add Action!!!");
    // The extra frames give a second report the chance to arrive before the size is checked. The
    // size is asserted, not merely expected, because the next line reads element 0.
    engine.Step(30);
    ASSERT_EQ(reportThreads.size(), 1u);
    EXPECT_EQ(reportThreads[0], std::this_thread::get_id());
    EXPECT_FALSE(prefs.TouchedOffMainThread()) << "the user id is read on the main thread";
    // GetString returns an optional, so a missing key compares unequal to any string and the
    // stored id is checked along with the platform's.
    EXPECT_EQ(Sdks::LocalPlatform().UserId(), prefs.GetString("User ID"));
}

// The object is destroyed right after Init, while the dependency check is still pending. When the
// check completes later, it must neither call the callback nor hand a user id to the platform.
TEST_F(StartUpServicesTest, ACheckThatOutlivesItsServiceIsDropped) {
    auto* object = GameObject::Create("FirebaseSDKManager");
    int reports = 0;
    object->AddComponent<FirebaseSDKManager>()->Init([&] { ++reports; });
    GameObject::Destroy(object);
    engine.Step(30);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Sdks::Calls().Count("platform.user_id"), 0u);
}

class UserIdTest : public StartUpServicesTest, public ::testing::WithParamInterface<const char*> {};

// The id is seeded only when the parameter holds one; otherwise start-up has to create and store
// it. Both runs then demand the same id in all three destinations.
TEST_P(UserIdTest, TheInstallsIdReachesAdvertisingAnalyticsAndThePlatform) {
    const std::string stored = GetParam();
    if (!stored.empty()) prefs.SetString("User ID", stored);
    BootUntilServicesReported();
    engine.RunFor(1);
    // A missing id becomes an empty string and fails the length check, with no empty optional
    // being dereferenced. The expected 36 is the length of the sample id below: 32 hexadecimal
    // digits and 4 hyphens.
    const std::string id = prefs.GetString("User ID").value_or("");
    ASSERT_EQ(id.size(), 36u);
    if (!stored.empty()) {
        EXPECT_EQ(id, stored) << "a later run keeps the id";
    }
    const auto adsIds = Sdks::Calls().Calls("ads.user_id");
    ASSERT_FALSE(adsIds.empty());
    EXPECT_EQ(adsIds.back().args["id"], id);
    // The mediation takes the id before it starts.
    const auto kinds = Sdks::Calls().Kinds("ads.");
    // Compares positions in the recorded order of the ads calls. Had the id not been set, find
    // would return the end, which is before nothing, and the check would fail.
    const auto userId = std::find(kinds.begin(), kinds.end(), "ads.user_id");
    EXPECT_LT(userId, std::find(kinds.begin(), kinds.end(), "ads.initialize"));
    EXPECT_EQ(Sdks::LocalAnalytics().CustomUserId(), id);
    EXPECT_EQ(Sdks::LocalPlatform().UserId(), id);
}

INSTANTIATE_TEST_SUITE_P(Runs, UserIdTest,
                         ::testing::Values("", "5d0c1e6a-0b7e-4d43-9b8e-2f1f8f7a6c21"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return *info.param == '\0' ? "FirstRun" : "LaterRun";
                         });

// The real first scene of the content pack.
class BootSceneServicesTest : public ::testing::Test {
protected:
    // The store is installed before the engine is constructed, and the engine takes its scenes
    // from the pack. The optional member allows this order, since a plain member would be
    // constructed before the body runs.
    BootSceneServicesTest() {
        engine::PlayerPrefs::Install(&store);
        engine.emplace(pack.Scenes());
        EXPECT_TRUE(pack.Load(ContentPack::DefaultDataDir()));
    }
    // The engine goes first, while the store it may use is still installed and alive. Only then is
    // the global pointer cleared, so it does not outlive the store.
    ~BootSceneServicesTest() override {
        engine.reset();
        engine::PlayerPrefs::Install(nullptr);
    }

    engine::MemoryPreferenceStore store;
    ContentPack pack;
    std::optional<testing_support::TestEngine> engine;
};

TEST_F(BootSceneServicesTest, ListsTheServicesInOrderAfterTheShellsOwnAndRequestsThePermission) {
    ASSERT_TRUE((*engine)->Boot(ContentPack::kFirstScene));
    engine->Step();
    GameManager& manager = *GameManager::I;
    ASSERT_GE(manager.SDKs.size(), 3u);
    // The shell may list services of its own first, so the three are counted from the end: with 5
    // entries they sit at 2, 3 and 4. The assertion above keeps this unsigned subtraction from
    // wrapping.
    const std::size_t first = manager.SDKs.size() - 3;
    EXPECT_NE(dynamic_cast<GASDK*>(manager.SDKs[first].Get()), nullptr);
    EXPECT_NE(dynamic_cast<FacebookSDK*>(manager.SDKs[first + 1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<FirebaseSDKManager*>(manager.SDKs[first + 2].Get()), nullptr);
    EXPECT_EQ(Sdks::Calls().Count("app.plugin.call"), 1u);

    ASSERT_TRUE(engine->RunUntil([&] { return manager.isInitFulfil; }, 60 * 30));
    // Compares against the whole list, so the shell's own services have to report as well as the
    // last three.
    EXPECT_EQ(manager.SDKInitFulfilCount, static_cast<int>(manager.SDKs.size()));
    // The services survive the move to the first chapter with the shell.
    EXPECT_EQ(manager.SDKs[first + 2]->gameObject().scene(), &(*engine)->Scenes().Persistent());
    // No downloader starts with the game; the one the cross-promotion makes takes the address.
    EXPECT_EQ(GitDownloadAssets::DownloadGitAssets::Load().baseURL,
              pack.Settings().catalogueBaseURL);
}

}  // namespace
