#include "story/BonusEpisodeItem.h"

#include <string>

#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "story/BonusEpisodePanel.h"

void BonusEpisodeItem::Init(BonusEpisodePanel* owner, const BonusEpisodeData& episode) {
    panel = owner;
    data = episode;
    if (selectButton) selectButton->onClick.Add(this, [this] { SelectButton(); });
}

void BonusEpisodeItem::Refresh() {
    isUnlock = DataManager::_gameData->GetBonusEpisode(data.sceneName).isUnlock;
    if (episodeImage) episodeImage->sprite = data.episodeSprite;
    if (episodeNameText) episodeNameText->text = data.sceneName;
    if (crownCountText) crownCountText->text = std::to_string(data.crownCount);
    if (crownCountGroup) crownCountGroup->SetActive(!isUnlock);
}

void BonusEpisodeItem::SelectButton() {
    if (!panel) return;
    GameData& game = *DataManager::_gameData;
    if (isUnlock) {
        panel->SelectBonusEpisode(data.sceneName);
        return;
    }
    if (game.crown < data.crownCount) {
        panel->OpenMoreCrownPanel(data.crownCount - game.crown);
        return;
    }
    engine::Sdks::Analytics().DesignEvent("bonus_unlock_" + data.sceneName);
    game.SetBonusEpisode(data.sceneName);
    game.crown -= data.crownCount;
    DataManager::DataRefresh.Raise();
    panel->SelectBonusEpisode(data.sceneName);
    DataManager::SaveData();
    Refresh();
}
