#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"
#include "wardrobe/ClothItem.h"
#include "wardrobe/HairItem.h"
#include "wardrobe/PlayerReloadingData.h"

// The closet (UIName::ClothAndHandPanel): a side drawer with an outfit tab and a hairstyle tab,
// each listing the owned items with an "owned/total" counter; a tap on an entry wears it at
// once. A tab slides the drawer in with its list on top; the same tab again slides it out. The
// outfit tab shows from level 3, the hairstyle tab from level 6, or earlier once a scene marker
// revealed it. A new outfit or hairstyle from the chooser flies into it.
class ClothAndHandPanel : public UIBase {
public:
    static constexpr int kClothTabLevel = 3;
    static constexpr int kHairTabLevel = 6;
    static constexpr double kSlideSeconds = 0.5;
    // The tab groups' identities in showPanelID.
    static constexpr int kClothGroupID = 1;
    static constexpr int kHairGroupID = 2;

    std::shared_ptr<const PlayerReloadingData> reloadingData;
    engine::Handle<engine::RectTransform> selfPanel;
    engine::Handle<engine::CanvasGroup> selfGroup;
    engine::Vector3 selfShowPosition;
    engine::Vector3 selfHidePosition;
    engine::Handle<engine::Transform> clothGropu;
    engine::Handle<engine::RectTransform> clothItemParent;
    engine::Prefab clothItemObject;
    engine::Handle<engine::Button> clothButton;
    engine::Handle<engine::Text> clothCountText;
    std::vector<engine::Handle<ClothItem>> clothItems;
    engine::Handle<engine::Transform> hairGropu;
    engine::Handle<engine::RectTransform> hairItemParent;
    engine::Prefab hairItemObject;
    engine::Handle<engine::Button> hairButton;
    engine::Handle<engine::Text> hairCountText;
    std::vector<engine::Handle<HairItem>> hairItems;

    // A newly unlocked outfit or hairstyle: its catalogue index and the world position it
    // flies from.
    static inline std::function<void(int, engine::Vector3)> _PlusNewCloth;
    static inline std::function<void(int, engine::Vector3)> _PlusNewHair;
    static inline std::function<void()> _LockPanel;

    int showPanelID = 0;
    bool isShowPanel = false;
    std::queue<engine::Handle<engine::RectTransform>> FXImages;
    engine::Handle<engine::RectTransform> clothImagePosition;
    engine::Handle<engine::RectTransform> hairImagePosition;
    // Its child at position 1 carries the image that shows the icon.
    engine::Prefab FXImageObject;
    std::shared_ptr<const engine::Sprite> clothImageSprite;
    std::shared_ptr<const engine::Sprite> hairImageSprite;
    engine::Handle<engine::GameObject> followFX;
    engine::Handle<engine::GameObject> moveEndFX;

    static void ResetStatics();

    void Init() override;
    void Show() override;
    // Also empties the re-dress hook: the avatars of this scene stop following the look.
    void Hide() override;

    void ClothButton();
    void HairButton();
    void PlusNewCloth(int index, engine::Vector3 position);
    void PlusNewHair(int index, engine::Vector3 position);
    // Nothing to do: the chooser's controllers call it when they are made.
    void LockPanel() {}

private:
    void Toggle(engine::Transform& group, int groupID);
    void Slide(engine::Vector3 to, bool in);
    void UpdateCounters();
    void ImageTween(std::shared_ptr<const engine::Sprite> imageSprite,
                    engine::Vector3 startPosition, engine::RectTransform& endPosition);
};
