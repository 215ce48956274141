/*
 * Builds progress labels from the loaded save records; the adoption side trip takes precedence
 * over the level number.
 */
#include "shell/ProgressionTags.h"

#include <cstdio>

#include "shell/GameManager.h"
#include "shell/save/DataManager.h"

namespace {
// Digits is a minimum width, not a limit: 7 with 3 digits gives "007", and 1234 stays "1234".
std::string Padded(int value, int digits) {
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
    if (GameManager::I && GameManager::I->isEpisode) return GameManager::I->GetSceneName();
    return Padded(game.level, 4);
}

}  // namespace ProgressionTags
