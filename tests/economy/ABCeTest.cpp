/*
 * Checks which offer panel ABCe::ShowAB opens and which analytics design events go with it, then
 * how IAPController builds its funnel event names. Panels that count their openings stand under a
 * real UIManager, and the analytics calls are read back from the local SDK record. The offer
 * depends on static state: the remote configuration, the saved game data and the UIManager::UI
 * pointer. A test therefore sets that state before it calls ShowAB, and counts and recorded calls
 * have to be cleared between cases that expect exact values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "economy/ABCe.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "support/DesignEvents.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::GameObject;
using engine::Sdks;

class CountingPanel : public UIBase {
public:
    void Init() override {}
    // The base Show still runs, so the panel opens as usual and the count is only an addition.
    void Show() override {
        UIBase::Show();
        ++shows;
    }
    int shows = 0;
};

using testing_support::DesignEvents;

// The three offer panels under an initialised panel manager, and the purchase controller.
class ABCeTest : public testing_support::GameFixture {
protected:
    // The order matters: the save is read first because the tests write through
    // DataManager::_gameData, and the panel group is filled before the manager's Init. The
    // recorded calls are cleared last, so nothing sent during setup counts as an event of the
    // test.
    ABCeTest() {
        DataManager::ReadData();
        auto* manager = GameObject::Create("UIManager")->AddComponent<UIManager>();
        for (UIName name :
             {UIName::StarterPackPanel, UIName::IAPShopPanel, UIName::Gems100DiscountPanel}) {
            auto* object = GameObject::Create(std::string(UINameToString(name)));
            // The map and the manager's group hold the same component, so an opening through the
            // manager shows up in the count read here.
            panels[name] = object->AddComponent<CountingPanel>();
            manager->UIGroup.emplace_back(panels[name]);
            object->SetActive(false);
        }
        manager->Init(nullptr);
        GameObject::Create("IAPController")->AddComponent<IAPController>();
        Sdks::Calls().Clear();
    }

    // The one panel that opened, or "none".
    std::string Opened() const {
        // Counts add up over the whole test, so this fits one ShowAB call since the last reset; a
        // second opening of the same panel fails the expectation below.
        std::string opened = "none";
        for (const auto& [name, panel] : panels) {
            if (panel->shows == 1) opened = std::string(UINameToString(name));
            EXPECT_LE(panel->shows, 1);
        }
        return opened;
    }

    std::map<UIName, CountingPanel*> panels;
};

TEST_F(ABCeTest, RoutesByGroupDiscountAndNoAds) {
    struct Case {
        bool gem100_groupA;
        bool discountBought;
        bool noAds;
        std::string panel;
        std::vector<std::string> events;
    };
    const std::vector<std::string> starter = {"noGem_Show_KRV_Starter"};
    const std::vector<std::string> discount = {"noGem_Show_KRV_GEM_100_Discount"};
    // Group B without the discount bought gets the discount panel, whatever isNoADS says.
    // Otherwise both groups share one rule: the starter pack, or with isNoADS the shop, which
    // sends no event here.
    const std::vector<Case> cases = {
        {true, false, false, "StarterPackPanel", starter},
        {true, false, true, "IAPShopPanel", {}},
        {true, true, false, "StarterPackPanel", starter},
        {false, false, false, "Gems100DiscountPanel", discount},
        {false, false, true, "Gems100DiscountPanel", discount},
        {false, true, false, "StarterPackPanel", starter},
        {false, true, true, "IAPShopPanel", {}},
    };
    GARemoteConfigsManager::isRemoteConfigs = true;
    for (const Case& c : cases) {
        // The flags print as digits: "101" is group A, discount not bought, no advertisements.
        SCOPED_TRACE(std::to_string(c.gem100_groupA) + std::to_string(c.discountBought) +
                     std::to_string(c.noAds));
        GARemoteConfigsManager::_configs = GARemoteConfigs(c.gem100_groupA, true);
        DataManager::_gameData->KRV_GEM_100_Discount = c.discountBought;
        DataManager::_gameData->isNoADS = c.noAds;
        for (auto& [name, panel] : panels) panel->shows = 0;
        Sdks::Calls().Clear();

        ABCe::ShowAB();
        EXPECT_EQ(Opened(), c.panel);
        EXPECT_EQ(DesignEvents(), c.events);
    }
}

TEST_F(ABCeTest, WithoutThePanelManagerNothingOpensAndNothingIsSent) {
    UIManager::UI = nullptr;
    engine::LogCapture log;
    ABCe::ShowAB();
    EXPECT_EQ(Opened(), "none");
    EXPECT_TRUE(DesignEvents().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no offer opens"));
}

TEST_F(ABCeTest, FunnelEventsNamePlacementStepAndProductAndNilKeepsThePlacement) {
    IAPController& iap = *IAPController::IAP();
    // No placement has been given yet, so nil itself appears in the name; the nil after the shop
    // click below yields "shop" instead.
    iap.IAP_GA_Event(ShopProductNames::KRV_Coffee, IAP_GA_Type::nil, IAP_Event_Type::Purchased);
    iap.IAP_GA_Event(ShopProductNames::KRV_GEM_90, IAP_GA_Type::shop, IAP_Event_Type::Click);
    iap.IAP_GA_Event(ShopProductNames::KRV_GEM_180_Discount, IAP_GA_Type::nil,
                     IAP_Event_Type::Show);
    iap.IAP_GA_Event(ShopProductNames::KRV_Starter, IAP_GA_Type::clothChanging,
                     IAP_Event_Type::Show);
    iap.IAP_GA_Event(ShopProductNames::KRV_GEM_2700, IAP_GA_Type::noAds, IAP_Event_Type::Click);
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{
                                  "nil_Purchased_KRV_Coffee", "shop_Click_KRV_GEM_90",
                                  "shop_Show_KRV_GEM_180_Discount",
                                  "clothChanging_Show_KRV_Starter", "noAds_Click_KRV_GEM_2700"}));
    EXPECT_EQ(iap.iap_ap_Type, ShopProductNames::KRV_GEM_2700);
    EXPECT_EQ(iap.iap_GA_Type, IAP_GA_Type::noAds);

    // The product names are the store's own names.
    std::vector<std::string> names;
    // The cast relies on the enum running from 0 to 7 without gaps, in the order of the list
    // below.
    for (int product = 0; product <= 7; ++product) {
        names.emplace_back(ShopProductNamesToString(static_cast<ShopProductNames>(product)));
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "KRV_Starter", "KRV_GEM_90", "KRV_GEM_900", "KRV_GEM_2700", "KRV_GEM_180",
                         "KRV_GEM_180_Discount", "KRV_GEM_100_Discount", "KRV_Coffee"}));
}

TEST_F(ABCeTest, TheBGroupFromRemoteConfigurationOffersTheDiscountUntilBoughtOnce) {
    testing_support::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Initialize runs.
    std::ofstream(folder / "remote.json") << R"({"joinABtest":"Gem100_groupB"})";
    Sdks::LocalAnalytics().settings.remoteConfigFile = folder / "remote.json";
    Sdks::LocalAnalytics().Initialize();
    ASSERT_TRUE(engine.RunUntil([] { return Sdks::LocalAnalytics().IsRemoteConfigReady(); }));

    ABCe::ShowAB();
    // Setting the saved flag stands for the purchase, so the second call falls through to the
    // starter pack and each panel has opened once.
    DataManager::_gameData->KRV_GEM_100_Discount = true;
    ABCe::ShowAB();
    EXPECT_EQ(panels[UIName::Gems100DiscountPanel]->shows, 1);
    EXPECT_EQ(panels[UIName::StarterPackPanel]->shows, 1);
}

}  // namespace
