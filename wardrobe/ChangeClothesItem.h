#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wardrobe/CC_ImageType.h"
#include "wardrobe/ReloadBuyType.h"

class ChangeClothesStep;

// A slot of a dress-up step: the item's icon and the badge of how it is unlocked (advertisement,
// cloth ticket, money, gems, with the crowns granted). A tap pays for a locked item in its way
// and selects it; an owned one is selected free.
class ChangeClothesItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> adButtobObject;
    engine::Handle<engine::GameObject> ctButtobObject;
    engine::Handle<engine::GameObject> moneyButtobObject;
    engine::Handle<engine::Text> moneyCountText;
    engine::Handle<engine::GameObject> gemButtobObject;
    engine::Handle<engine::Text> gemCountText;
    engine::Handle<engine::GameObject> gemCrownObject;
    engine::Handle<engine::GameObject> adCrownObject;
    engine::Handle<engine::Button> selectButton;
    engine::Handle<engine::Image> showSpriteImage;
    // The item's name under its icon (optional).
    engine::Handle<engine::Text> nameText;
    // Position of the slot in its row, from 0.
    int ID = 0;
    // The slot prefix of its step, "CC_Hair".
    std::string eventName;
    CC_ImageType itemType = CC_ImageType::Unlock;
    int price = 0;

    void Init(ChangeClothesStep* step, int ID);
    void Show(ReloadBuyType buyType, const std::string& unlockName, int price,
              std::shared_ptr<const engine::Sprite> sprite);
    void Hide();
    void SelectButton();

    // "CC_HairColor07_2_": prefix, level in at least two digits, slot position.
    std::string AnalyticsName() const;

private:
    ChangeClothesStep* step_ = nullptr;
};
