/*
 * Makes the level label tappable in Init and rewrites its text from the saved level on each Show.
 */
#include "story/LevelPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationTable.h"
#include "shell/base/save/DataManager.h"
#include "story/review/AppStoreReviewManager.h"

void LevelPanel::Init() {
    // Without a label there is no object to carry the button, so nothing is bound.
    if (!levelText) return;
    levelButton = levelText->gameObject().AddComponent<engine::Button>();
    // The label takes the touches for its button.
    levelText->raycastTarget = true;
    levelButton->onClick.Add(this, [this] { LevelButton(); });
}

void LevelPanel::Show() {
    if (levelText) {
        // A missing translation falls back to the key, giving for example "LEVEL 7".
        levelText->text = engine::LocalizationTable::GetTranslation("LEVEL").value_or("LEVEL") +
                          " " + std::to_string(DataManager::_gameData->level);
    }
    UIBase::Show();
}

void LevelPanel::LevelButton() {
    AppStoreReview::AppStoreReviewManager::PullingReview();
}
