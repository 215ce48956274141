// Saves four records in one transaction, round after round, until it is killed. The crash test
// kills it at random moments and checks what the store kept.
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

const char* const kSaveKeys[] = {"GameData", "PlayerData", "RenovationData", "AllSceneData"};

int StoredRound(const engine::PreferenceStore& store) {
    const std::optional<std::string> text = store.GetString("GameData");
    if (!text) return 0;
    const nlohmann::json save = nlohmann::json::parse(*text, nullptr, false);
    return save.is_discarded() ? -1 : save.value("round", -1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <preferences file>\n", argv[0]);
        return 2;
    }
    const pid_t parent = getppid();
    auto store = engine::SqlitePreferenceStore::Open(argv[1]);
    if (!store->IsPersistent()) return 3;
    int round = StoredRound(*store);
    if (round < 0) return 4;

    // Tell the test the store is open, so its random delay covers save points only.
    if (write(STDOUT_FILENO, "r", 1) != 1) return 5;

    // Stops if the test is gone, so a failed run leaves nothing behind.
    while (getppid() == parent) {
        ++round;
        std::vector<std::pair<std::string, std::string>> entries;
        for (const char* key : kSaveKeys) {
            const nlohmann::json save = {
                {"round", round},
                {"key", key},
                {"payload", std::string(3000, static_cast<char>('a' + round % 26))},
            };
            entries.emplace_back(key, save.dump());
        }
        store->SetStrings(entries);
    }
    return 0;
}
