/*
 * Turns PlayerData's closet flags on; a false setting leaves the flag as it was.
 */
#include "wardrobe/ShowClothAndHandPanel.h"

#include "shell/base/save/DataManager.h"

void ShowClothAndHandPanel::Awake() {
    PlayerData& player = *DataManager::_playerData;
    if (isStartShowCloth) player.isShowCloth = true;
    if (isStartShowHair) player.isShowHair = true;
}
