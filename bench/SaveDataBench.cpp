#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "shell/base/save/DataManager.h"
#include "support/TestEngine.h"

namespace {

// A save point of fresh records into a SQLite file, durable commit included.
void BM_SaveDataToSqliteFile(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("story-bench-" + std::to_string(::getpid()));
    testing_support::TestEngine engine;
    auto store = engine::SqlitePreferenceStore::Open(folder / "prefs.db");
    engine::PlayerPrefs::Install(store.get());
    DataManager::ReadData();
    for (auto _ : state) DataManager::SaveData();
    engine::PlayerPrefs::Install(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDataToSqliteFile)->Unit(benchmark::kMicrosecond);

}  // namespace
