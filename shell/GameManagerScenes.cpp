/*
 * Moves the shell through the chapter list. Chapters validates the list and the saved index, and
 * the other methods index the list only after it succeeds. The chosen name is kept in
 * _SetSceneName, which GetSceneName prefers over the saved index, so each move must rewrite it.
 */
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "shell/GameManager.h"
#include "shell/save/DataManager.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/ui/UIManager.h"

namespace {
// The dog-adoption chapter, skipped by the main line once a dog is adopted.
constexpr const char* kDogAdopt = "DogAdopt";
}  // namespace

// Returns null only for a missing or empty list. Otherwise sceneIndex is valid on return, because
// an out-of-range value is reset to 0 in the record itself, not in a copy.
const std::vector<std::string>* GameManager::Chapters() {
    if (!sceneConfig || sceneConfig->sceneNames.empty()) {
        engine::Debug::LogError("The chapter list is empty: there is no chapter to load");
        return nullptr;
    }
    int& index = DataManager::_gameData->sceneIndex;
    if (index < 0 || index >= static_cast<int>(sceneConfig->sceneNames.size())) {
        // A save from a build with a longer chapter list.
        engine::Debug::LogWarning("Saved sceneIndex " + std::to_string(index) +
                                  " is outside the chapter list; starting from its first chapter");
        index = 0;
    }
    return &sceneConfig->sceneNames;
}

std::string GameManager::GetSceneName() {
    if (!_SetSceneName.empty()) return _SetSceneName;
    const std::vector<std::string>* names = Chapters();
    if (names == nullptr) return {};
    _SetSceneName = (*names)[static_cast<std::size_t>(DataManager::_gameData->sceneIndex)];
    return _SetSceneName;
}

// Marks the chapter just finished as played, then picks the next one. If index 3 is DogAdopt and a
// dog is already adopted, leaving index 2 at level 7 advances twice, to index 4 and level 9.
void GameManager::SetSceneDataName() {
    const std::vector<std::string>* names = Chapters();
    if (names == nullptr) return;
    GameData& game = *DataManager::_gameData;
    const auto current = [&]() -> const std::string& {
        return (*names)[static_cast<std::size_t>(game.sceneIndex)];
    };
    const auto advance = [&] {
        ++game.level;
        // Wraps at the end: with five chapters, index 4 is followed by 0, while level keeps
        // rising.
        if (++game.sceneIndex >= static_cast<int>(names->size())) game.sceneIndex = 0;
    };

    DataManager::_allSceneData->Revise(current(), true);
    if (current() == kDogAdopt && game.isDogAdoptScene) {
        // Back from the adoption side trip on its own entry: the same entry comes again.
        game.isDogAdoptScene = false;
    } else {
        advance();
        if (current() == kDogAdopt) {
            if (game.isDogAdopt)
                advance();
            else
                game.isDogAdoptScene = false;
        }
    }
    _SetSceneName = current();
}

void GameManager::LoadingNextScene() {
    if (UIManager::UI) UIManager::UI->CloseAllPanel();
    if (GameSceneManager::I)
        GameSceneManager::I->Loading();
    else
        engine::Debug::LogError("No GameSceneManager in the shell: the next scene cannot load");
    DataManager::SaveData();
}

// Rewrites the kept name from the saved index, so a name set for another scene does not survive a
// reload.
void GameManager::LoadingReloadScene() {
    if (const std::vector<std::string>* names = Chapters()) {
        _SetSceneName = (*names)[static_cast<std::size_t>(DataManager::_gameData->sceneIndex)];
    }
    LoadingNextScene();
}
