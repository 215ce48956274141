#include "app/Session.h"

#include <cstdio>
#include <memory>

#include "content/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "shell/GameManager.h"

namespace {
// Start-up holds 1.5 s before the advertisement SDK starts and waits at most 10 s for it.
constexpr double kBootSeconds = 13.0;
}  // namespace

int Session::Run() {
    ContentPack pack;
    engine::Engine engine(pack.Scenes());
    if (!pack.Load(line_.contentDir)) {
        std::fprintf(stderr, "story_game: the content pack in %s cannot be used\n", line_.contentDir.c_str());
        return 1;
    }
    auto store = engine::SqlitePreferenceStore::Open(line_.saveDir / "prefs.db");
    engine::PlayerPrefs::Install(store.get());
    engine.DeviceInfo().persistentDataPath = line_.saveDir;
    std::printf("Save folder: %s\n", line_.saveDir.c_str());
    if (!engine.Boot(ContentPack::kFirstScene)) {
        engine::PlayerPrefs::Install(nullptr);
        return 1;
    }
    const double end = engine.Clock().UnscaledTime() + kBootSeconds;
    while (engine.Clock().UnscaledTime() < end) engine.Step();
    if (GameManager::I) std::printf("Next scene: %s\n", GameManager::I->GetSceneName().c_str());
    engine::PlayerPrefs::Install(nullptr);
    return 0;
}
