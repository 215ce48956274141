#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/DiskSync.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "shell/base/save/DataManager.h"
#include "support/TestEngine.h"

namespace {

// Bytes this process has handed to write calls so far.
std::uint64_t WrittenBytes() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uint64_t value = 0;
        io >> value;
        if (key == "wchar:") return value;
    }
    return 0;
}

// A save point into the SQLite file with a changed record each time, so each one is a durable
// commit. `ratio_to_raw` compares it with one raw write and sync of as many bytes in the same
// folder, measured in the same run (the bar is 3): the disk's own sync time varies a lot on a
// shared machine, the ratio much less. `sync_us_per_save` is the part of a save point spent
// waiting for the disk.
void BM_SaveDataToSqliteFile(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("story-bench-" + std::to_string(::getpid()));
    testing_support::TestEngine engine;
    auto store = engine::SqlitePreferenceStore::Open(folder / "prefs.db");
    engine::PlayerPrefs::Install(store.get());
    DataManager::ReadData();
    DataManager::SaveData();  // the records exist, as after a first start
    const std::uint64_t bytesBefore = WrittenBytes();
    const std::uint64_t syncsBefore = bench_support::Syncs();
    const double syncSecondsBefore = bench_support::SyncSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ++DataManager::_gameData->money;
        DataManager::SaveData();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Taken before the raw write below, whose syncs are not the saves'.
    const std::uint64_t syncs = bench_support::Syncs() - syncsBefore;
    const double syncSeconds = bench_support::SyncSeconds() - syncSecondsBefore;
    const double saves = static_cast<double>(state.iterations());
    const double bytes = static_cast<double>(WrittenBytes() - bytesBefore) / saves;
    const double raw = bench_support::DurableWriteSeconds(folder, static_cast<std::size_t>(bytes));
    state.counters["bytes_per_save"] = bytes;
    state.counters["syncs_per_save"] = static_cast<double>(syncs) / saves;
    state.counters["sync_us_per_save"] = syncSeconds * 1e6 / saves;
    state.counters["raw_write_sync_us"] = raw * 1e6;
    state.counters["ratio_to_raw"] = raw > 0 ? seconds / saves / raw : 0;
    engine::PlayerPrefs::Install(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDataToSqliteFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
