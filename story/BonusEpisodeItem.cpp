/*
 * Shows one bonus episode and decides what a press on it means: play, buy or report a shortage.
 * Init stores the episode and wires the button but draws nothing, so Refresh must follow before
 * the entry shows its data or knows its unlock state.
 */
#include "story/BonusEpisodeItem.h"

#include <string>

#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"

void BonusEpisodeItem::Init(const BonusEpisodeData& episode) {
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
    GameData& game = *DataManager::_gameData;
    // Relies on the state read by the last Refresh, not on a fresh look at the save.
    if (isUnlock) {
        episodeChosen.Raise(data.sceneName);
        return;
    }
    // With 17 crowns and a price of 20, the hook gets 3.
    if (game.crown < data.crownCount) {
        crownsMissing.Raise(data.crownCount - game.crown);
        return;
    }
    engine::Sdks::Analytics().DesignEvent("bonus_unlock_" + data.sceneName);
    game.SetBonusEpisode(data.sceneName);
    game.crown -= data.crownCount;
    DataManager::DataRefresh.Raise();
    episodeChosen.Raise(data.sceneName);
    DataManager::SaveData();
    // Updates isUnlock too, so another press plays the episode without charging again.
    Refresh();
}
