#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/renovation/RenovationController.h"
#include "minigames/renovation/RenovationGoods.h"

// The screen of the renovation scene: the upgrade panel with the price of the next goods, the
// choice between its two designs (each possibly locked behind a rewarded advertisement or a
// cloth ticket), the purchase, and the way back to the story. Design unlocks last while the
// choice is open and are never saved.
class RenovationInit : public engine::Component {
public:
    static constexpr const char* kMax = "MAX";

    engine::Handle<RenovationController> renovationController;
    engine::Handle<engine::GameObject> upgradePanel;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Button> backToStoryButton;
    engine::Handle<engine::GameObject> noMoneyImage;
    engine::Handle<engine::GameObject> yesMoneyImage;
    engine::Handle<engine::Text> upgradeMoneyText;
    engine::Handle<engine::GameObject> selectPanel;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Button> aButton;
    engine::Handle<engine::Image> aImage;
    engine::Handle<engine::GameObject> aADButton;
    engine::Handle<engine::GameObject> aCTButton;
    engine::Handle<engine::Button> bButton;
    engine::Handle<engine::Image> bImage;
    engine::Handle<engine::GameObject> bADButton;
    engine::Handle<engine::GameObject> bCTButton;
    bool isUpgradeButton = false;
    engine::Handle<RenovationGoods> tempRenovationGoods;
    bool isAAD = false;
    bool isShowAAD = true;
    bool isBAD = false;
    bool isShowBAD = true;

    // The saved record of the next goods; null once everything is bought.
    RenovationGoodsData* GetGoodsData() const;
    void ShowUpgradePanel();
    void UpgradeButton();
    void ShowSelectPanel();
    void ShowPrefabs(bool showA);
    void AButton();
    void BButton();
    void ContinueButton();
    void BackToStoryButton();
    // Follows every balance change. Its listener leaves the hook when it fails (a screen whose
    // objects are gone), and the failure goes no further.
    void DataRefresh();

    // "Renovation" + the area in plain digits + the goods in at least three: Renovation2014.
    static std::string GoodsFieldName(int areaIndex, int goodsIndex);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // One of the two designs of the goods being chosen, seen through the screen's fields.
    struct Design {
        bool& locked;
        bool& byAdvertisement;
        engine::Handle<engine::GameObject>& adBadge;
        engine::Handle<engine::GameObject>& ticketBadge;
        const char* placement;
        bool showA;
    };
    Design A() { return {isAAD, isShowAAD, aADButton, aCTButton, "RenovationAD", true}; }
    Design B() { return {isBAD, isShowBAD, bADButton, bCTButton, "Renovation", false}; }
    void Press(const Design& design);
    void ShowLock(const Design& design);
    void ShowAffordable();
    bool IsMax() const;

    engine::HookId refreshId_ = 0;
};
