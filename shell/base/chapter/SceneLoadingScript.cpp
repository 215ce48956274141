/*
 * Opens the head-up panels when the chapter scene starts, then reports the start to analytics; the
 * end hooks later open the result panels. Each step that needs the panels looks them up anew and
 * is skipped with a warning while they are missing, so a chapter can still run without them.
 */
#include "shell/base/chapter/SceneLoadingScript.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"

namespace {
// Null, logged, while the start-up has not started the services yet.
UIManager* Panels(const char* purpose) {
    if (!UIManager::UI)
        engine::Debug::LogWarning(std::string("The panels are not ready: ") + purpose);
    return UIManager::UI.Get();
}
}  // namespace

void SceneLoadingScript::Start() {
    if (isShowUI) {
        if (UIManager* panels = Panels("the chapter opens without its head-up panels")) {
            panels->OpenPanel(UIName::LevelPanel);
            panels->OpenPanel(UIName::ClothAndHandPanel);
            panels->OpenPanel(UIName::MoneyPanel);
            panels->OpenPanel(UIName::VolumePanel);
            // The level is read once, at the start of the scene: level 2 opens without the
            // counter, level 3 with it.
            if (DataManager::_gameData->level >= kGemCounterLevel) {
                panels->OpenPanel(UIName::GemCountPanel);
            }
        }
    }
    // Sent outside the panel checks, so a chapter with isShowUI off, or one started before the
    // panels exist, is still counted.
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Start,
                                               {ProgressionTags::ProgressionId()});
}

void SceneLoadingScript::GameWins() {
    if (UIManager* panels = Panels("the level-complete panel cannot open")) {
        panels->OpenPanel(UIName::GameWinsPanle);
    }
}

void SceneLoadingScript::GameFail() {
    if (UIManager* panels = Panels("the level-failed panel cannot open")) {
        panels->OpenPanel(UIName::GameFailPanel);
    }
}

void SceneLoadingScript::LoadingScene() {
    GameWins();
}
