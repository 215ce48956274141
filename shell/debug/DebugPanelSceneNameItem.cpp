/*
 * Fills in one scene entry and performs its jump when pressed. The jump first clears the side-trip
 * flags, then writes the level for a chapter entry, hands the scene name to GameManager and asks
 * it to load. The entry reaches the chapter list through its panel, so both the panel and the
 * manager must still exist at the press.
 */
#include "shell/debug/DebugPanelSceneNameItem.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "shell/GameManager.h"
#include "shell/base/save/DataManager.h"
#include "shell/debug/DebugPanel.h"

void DebugPanelSceneNameItem::Init(int index, const std::string& str, DebugPanel* debugPanel) {
    this->index = index;
    this->debugPanel = debugPanel;
    char number[16];
    // Numbers are shown from 1 with at least two digits: index 2 gives "03:", and the renovation
    // entry's -1 gives "00:".
    std::snprintf(number, sizeof number, "%02d:", index + 1);
    if (nameText) nameText->text = number + str;
    if (sceneButton) sceneButton->onClick.Add(this, [this] { SceneButton(); });
}

void DebugPanelSceneNameItem::SceneButton() {
    DebugPanel* panel = debugPanel.Get();
    GameManager* manager = GameManager::I.Get();
    if (panel == nullptr || manager == nullptr) return;
    // A jump ends the side trip it was made from (a bonus episode, the adoption), so the
    // chapter jumped to is the main line's and goes on from there.
    manager->isEpisode = false;
    DataManager::_gameData->isDogAdoptScene = false;
    // This branch leaves level and sceneIndex alone, so the main line keeps its place.
    if (index == -1) {
        manager->SetSceneName(DebugPanel::kRenovationScene);
    } else {
        const auto& config = panel->nameConfig;
        if (!config || index < 0 || index >= static_cast<int>(config->sceneNames.size())) {
            engine::Debug::LogError("DebugPanel: entry " + std::to_string(index) +
                                    " names no chapter");
            return;
        }
        GameData& game = *DataManager::_gameData;
        // The level counts from 1 and the scene index from 0: the entry with index 2 sets level 3
        // and sceneIndex 2.
        game.level = index + 1;
        game.sceneIndex = index;
        manager->SetSceneName(config->sceneNames[static_cast<std::size_t>(index)]);
    }
    manager->LoadingNextScene();
    panel->CloseButton();
}
