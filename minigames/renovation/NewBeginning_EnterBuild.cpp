/*
 * Sets one flag in the shared game data, which must already exist; repeated calls change nothing.
 */
#include "minigames/renovation/NewBeginning_EnterBuild.h"

#include "shell/base/save/DataManager.h"

void NewBeginning_EnterBuild::UnlockBuildHouse() {
    DataManager::_gameData->isBuildHouse = true;
}
