/*
 * Builds both analytics names from the saved game record on each call, so they follow the current
 * level and side trip. The record must be loaded first, since neither function checks it for null.
 */
#include "shell/base/ProgressionTags.h"

#include <cstdio>

#include "shell/base/GameFlow.h"
#include "shell/base/save/DataManager.h"

namespace {
std::string Padded(int value, int digits) {
    // The width comes from the argument and is a minimum: level 7 gives "007" with 3 digits, level
    // 1234 stays "1234".
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}
}  // namespace

namespace ProgressionTags {

std::string LevelTag() {
    const GameData& game = *DataManager::_gameData;
    return game.isDogAdoptScene ? "DogAdopt" : Padded(game.level, 3);
}

std::string ProgressionId() {
    const GameData& game = *DataManager::_gameData;
    if (game.isDogAdoptScene) return "DogAdoptButton";
    if (GameFlow::I && GameFlow::I->isEpisode) return GameFlow::I->GetSceneName();
    return Padded(game.level, 4);
}

}  // namespace ProgressionTags
