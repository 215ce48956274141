#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "story/moreseries/EpItem.h"

namespace MoreSeries {

// The cross-promotion panel of the end-of-content screen: one tile per series of the cached
// remote catalogue, built once when the screen starts. Selecting a tile shows its pictures and
// either the play button (this game's series) or the download button of its store page.
// Without tiles, opening it completes the chapter through the scene's level-end hook.
class MoreSeriesPanel : public engine::Component {
public:
    static constexpr double kFade = 0.35;

    // The key of the series this game plays.
    std::string epName = "corvane";
    engine::Handle<engine::Image> showSelectImage;
    engine::Handle<engine::Image> bjImage;
    engine::Handle<engine::Button> playButton;
    engine::Handle<engine::Button> downloadButton;
    engine::Handle<engine::Transform> itemParent;
    engine::Prefab itemPrefab;
    // The scroll view of the tiles.
    engine::Handle<engine::ScrollRect> itemView;
    engine::Handle<engine::CanvasGroup> panelGroup;
    std::vector<engine::Handle<EpItem>> epItems;
    engine::Handle<EpItem> selectEpItem;
    // The scene's level-end hook, run when the panel opens without tiles.
    std::function<void()> gameWins;

    // Outfit, hair, hair colour and makeup back to their first items (the necklace stays),
    // saved, and the design event "To Start Scene".
    static void ResetLooks();

    void Init();
    void LoadingItems();
    void Show();
    void Hide();
    void HideComplete();
    void SelectEpItem(EpItem* item);
    void PlayButton();
    void DownloadButton();
};

}  // namespace MoreSeries
