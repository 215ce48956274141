/*
 * Fills and runs the cross-promotion panel. Init wires the buttons and has LoadingItems make a
 * tile for each catalogue entry; a tap on a tile reaches SelectEpItem, which swaps the pictures
 * and shows either the play or the download button. selectEpItem holds the current tile, and
 * DownloadButton opens that tile's store page. Show turns the advertisement banner off and Hide
 * turns it on again, so a shown panel should be closed through Hide.
 */
#include "story/moreseries/MoreSeriesPanel.h"

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "services/download/DownloadGitAssets.h"
#include "services/download/SpriteTools.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "story/OutgoingLink.h"

namespace MoreSeries {

namespace {

using GitDownloadAssets::DownloadGitAssets;

std::shared_ptr<const engine::Sprite> CachedSprite(const std::string& fileName) {
    return SpriteTools::Texture2DToSprite(DownloadGitAssets::Load().GetTexture(fileName));
}

}  // namespace

void MoreSeriesPanel::ResetLooks() {
    // The player data must exist before this is called, as the pointer is used directly. Saving
    // comes after all four resets so that the stored looks match.
    PlayerData& player = *DataManager::_playerData;
    player.outfitIndex = 0;
    player.hairIndex = 0;
    player.hairColorIndex = 0;
    player.makeupIndex = 0;
    DataManager::SaveData();
    engine::Sdks::Analytics().DesignEvent("To Start Scene");
}

void MoreSeriesPanel::Init() {
    if (playButton) playButton->onClick.Add(this, [this] { PlayButton(); });
    if (downloadButton) downloadButton->onClick.Add(this, [this] { DownloadButton(); });
    LoadingItems();
}

void MoreSeriesPanel::LoadingItems() {
    const GitDownloadAssets::PellumURLData* catalogue = DownloadGitAssets::Load().GetLocalData();
    // Without a catalogue the panel simply has no tiles, a case that Show handles.
    if (catalogue == nullptr) return;
    if (!itemPrefab || !itemParent) {
        engine::Debug::LogError("The cross-promotion panel needs its tile template and parent");
        return;
    }
    for (const GitDownloadAssets::PellumItemData& entry : catalogue->datas) {
        engine::GameObject* copy = itemPrefab.Instantiate(itemParent.Get());
        auto* tile = copy != nullptr ? copy->GetComponent<EpItem>() : nullptr;
        if (tile == nullptr) {
            engine::Debug::LogError("The cross-promotion tile template carries no EpItem");
            if (copy != nullptr) engine::GameObject::Destroy(copy);
            // Every copy comes from the same template, so the remaining entries would fail in the
            // same way.
            return;
        }
        // A picture not in the cache yet leaves the tile with its name only.
        tile->Init(CachedSprite(entry.imageFile.fileName), CachedSprite(entry.bjFile.fileName),
                   entry.Google_URL, entry.Google_GetURL, entry.epName,
                   [this](EpItem* item) { SelectEpItem(item); });
        epItems.emplace_back(tile);
        // The tile of the running game's own series moves to the front and is selected at once,
        // which brings up the play button.
        if (entry.epName == epName) {
            tile->transform().SetAsFirstSibling();
            SelectEpItem(tile);
        }
    }
    if (!selectEpItem && !epItems.empty()) selectEpItem = epItems.front();
}

void MoreSeriesPanel::Show() {
    if (UIManager::UI) UIManager::UI->CloseAllPanel();
    gameObject().SetActive(true);
    // The tile view's bar shows even when every tile fits.
    if (itemView) {
        itemView->horizontalScrollbarVisibility = engine::ScrollRect::ScrollbarVisibility::Permanent;
    }
    MAXSDK::AD().HideBanner();
    // With nothing to promote, the panel acts as if play had been tapped: the looks are reset,
    // Hide brings the banner back, and gameWins runs if it is set.
    if (epItems.empty()) {
        PlayButton();
        if (gameWins) gameWins();
        return;
    }
    if (panelGroup) {
        // The group turns transparent first, so the fade starts from nothing even if it was fully
        // visible before.
        panelGroup->alpha = 0;
        engine::DOFade(*panelGroup, 1, kFade).SetTarget(panelGroup.Get());
    }
}

void MoreSeriesPanel::Hide() {
    MAXSDK::AD().ShowBanner();
    // With no group there is nothing to fade, so the panel is switched off immediately.
    if (!panelGroup) {
        HideComplete();
        return;
    }
    // The fade outlasts this call; the handle lets its callback notice that the panel has been
    // destroyed in the meantime.
    engine::Handle<MoreSeriesPanel> self(this);
    engine::DOFade(*panelGroup, 0, kFade).SetTarget(panelGroup.Get()).OnComplete([self] {
        if (self) self->HideComplete();
    });
}

void MoreSeriesPanel::HideComplete() {
    gameObject().SetActive(false);
}

void MoreSeriesPanel::SelectEpItem(EpItem* item) {
    // A second tap on the selected tile stops here, so its tracking link is not fetched again
    // until another tile has been selected in between.
    if (item == nullptr || selectEpItem == item) return;
    selectEpItem = item;
    if (showSelectImage) showSelectImage->sprite = item->showImageSprite;
    if (bjImage) bjImage->sprite = item->bjSprite;
    // Exactly one of the two buttons is meant for a series: play for the game's own, download for
    // the others. The own series also returns before any tracking request.
    const bool ours = item->epName == epName;
    if (playButton) playButton->gameObject().SetActive(ours);
    if (downloadButton) downloadButton->gameObject().SetActive(!ours);
    if (ours) return;
    // The tracking link is downloaded text: only a web address is ever fetched.
    if (!OutgoingLink::IsWebLink(item->getUrl)) {
        engine::Debug::LogWarning("The tracking link of series \"" + item->epName +
                                  "\" is not a web address; it is not fetched");
        return;
    }
    engine::HttpClient::Current().Get(item->getUrl);
}

void MoreSeriesPanel::PlayButton() {
    ResetLooks();
    Hide();
}

void MoreSeriesPanel::DownloadButton() {
    // No live selection or an empty store link ends the tap silently; a link that is present but
    // not a web address is logged below.
    if (!selectEpItem || selectEpItem->url.empty()) return;
    if (!OutgoingLink::IsWebLink(selectEpItem->url)) {
        engine::Debug::LogWarning("The store link of series \"" + selectEpItem->epName +
                                  "\" is not a web address; it is not opened");
        return;
    }
    engine::Sdks::App().OpenUrl(selectEpItem->url);
}

}  // namespace MoreSeries
