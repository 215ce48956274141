/*
 * Keeps the player's place in the chapter list and the name of the scene to load. The place lives
 * in the save records, the name in _SetSceneName, and a finished chapter updates both. Loading
 * itself is left to LoadingNextScene, which the derived shell overrides.
 */
#include "shell/base/GameFlow.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "shell/base/save/DataManager.h"

namespace {

// The dog-adoption chapter, skipped by the main line once a dog is adopted.
constexpr const char* kDogAdopt = "DogAdopt";
}  // namespace

void GameFlow::ResetStatics() {
    I = nullptr;
}

// Call this before indexing the list with sceneIndex: a non-null result means the index is in
// range, repaired to 0 if it was not.
const std::vector<std::string>* GameFlow::Chapters() {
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

// A name already set wins; the saved index is consulted only while the name is empty. An empty
// result means there is no chapter list.
std::string GameFlow::GetSceneName() {
    if (!_SetSceneName.empty()) return _SetSceneName;
    const std::vector<std::string>* names = Chapters();
    if (names == nullptr) return {};
    _SetSceneName = (*names)[static_cast<std::size_t>(DataManager::_gameData->sceneIndex)];
    return _SetSceneName;
}

void GameFlow::SetSceneDataName() {
    const std::vector<std::string>* names = Chapters();
    if (names == nullptr) return;
    GameData& game = *DataManager::_gameData;
    // Reads sceneIndex afresh on each call, so it names the new chapter after advance.
    const auto current = [&]() -> const std::string& {
        return (*names)[static_cast<std::size_t>(game.sceneIndex)];
    };
    const auto advance = [&] {
        GameData::Grant(game.level, 1);
        if (++game.sceneIndex >= static_cast<int>(names->size())) game.sceneIndex = 0;
    };

    DataManager::_allSceneData->Revise(current(), true);
    if (current() == kDogAdopt && game.isDogAdoptScene) {
        // Back from the adoption side trip on its own entry: the same entry comes again.
        game.isDogAdoptScene = false;
    } else {
        // An adopted dog makes the second advance skip DogAdopt: from index 2, with DogAdopt at 3,
        // the player lands on 4.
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

// Drops any name set earlier in favour of the saved index; without a chapter list the old name
// stays and loading is still requested.
void GameFlow::LoadingReloadScene() {
    if (const std::vector<std::string>* names = Chapters()) {
        _SetSceneName = (*names)[static_cast<std::size_t>(DataManager::_gameData->sceneIndex)];
    }
    LoadingNextScene();
}
