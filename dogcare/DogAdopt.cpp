/*
 * Both decisions pass through one method, which records the outcome before it opens the panel and
 * reports the event.
 */
#include "dogcare/DogAdopt.h"

#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

void DogAdopt::Start() {
    engine::Sdks::Analytics().DesignEvent("DogAdopt_Start");
}

void DogAdopt::AdoptDog() {
    Decide(true, "DogAdopt_Adopt");
}

void DogAdopt::AbandonDog() {
    Decide(false, "DogAdopt_Abandon");
}

void DogAdopt::Decide(bool adopt, const char* eventName) {
    GameData& game = *DataManager::_gameData;
    // Set for either choice, so abandoning the dog leaves isDogUnlock true and isDogAdopt false.
    game.isDogUnlock = true;
    game.isDogAdopt = adopt;
    if (UIManager::UI) UIManager::UI->OpenPanel(UIName::GameWinsPanle);
    engine::Sdks::Analytics().DesignEvent(eventName);
}
