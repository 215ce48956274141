/*
 * Exercises IAPController over the local in-app store, from the request to buy through grant,
 * reports and save. The fixture writes hooks and fly-ins into lists and counts failure toasts; a
 * test starts the store, buys, waits for a recorded result, then compares the live game data, the
 * saved copy and the SDK calls. Outcomes other than a plain success are scripted through the local
 * store's settings. Funnel events use the placement and product the controller recorded last, so
 * the order of IAP_GA_Event calls and purchases matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "economy/GemCountPanel.h"
#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "support/DesignEvents.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::ProductDefinition;
using engine::ProductType;
using engine::Sdks;
using engine::StoreProduct;
using engine::StoreStatus;
using P = ShopProductNames;
using Script = engine::LocalInAppStore::PurchaseScript;

// Feeds both the store configuration and the hook recording; a product missing here could be
// neither bought nor seen in hooks.
constexpr P kAllProducts[] = {P::KRV_Starter,          P::KRV_GEM_90,  P::KRV_GEM_900,
                              P::KRV_GEM_2700,         P::KRV_GEM_180, P::KRV_GEM_180_Discount,
                              P::KRV_GEM_100_Discount, P::KRV_Coffee};

// Gives each product a different identifier per store: KRV_GEM_90 is g.KRV_GEM_90 on GooglePlay
// and a.KRV_GEM_90 on AppStore. The prefix lets a test see which identifier was reported. Only the
// starter pack is non-consumable, so it is the one that can stay owned.
std::vector<ProductDefinition> StoreConfiguration() {
    std::vector<ProductDefinition> products;
    for (P product : kAllProducts) {
        const std::string name(ShopProductNamesToString(product));
        products.push_back(ProductDefinition{
            name,
            {{"GooglePlay", "g." + name}, {"AppStore", "a." + name}},
            product == P::KRV_Starter ? ProductType::NonConsumable : ProductType::Consumable,
            "$1.00",
            1.0,
            "USD"});
    }
    return products;
}

using testing_support::DesignEvents;

// Reads what was written to the preferences, not the live GameData. Without a save it returns an
// empty object, whose missing keys do not equal any expected number or flag.
nlohmann::json SavedGame() {
    return nlohmann::json::parse(engine::PlayerPrefs::GetString("GameData", "{}"));
}

// The controller over a store with the eight products, its hooks and fly-ins written down.
class IAPControllerTest : public testing_support::GameFixture {
protected:
    IAPControllerTest() {
        // The local store keeps its owned-products file under this path, so a folder per test
        // stops ownership from carrying over. It is set before the first frame, which starts the
        // store.
        engine->DeviceInfo().persistentDataPath = folder.Path();
        DataManager::ReadData();
        auto* object = engine::GameObject::Create("IAPController");
        controller = object->AddComponent<IAPController>();
        // Filled in after AddComponent but before any frame is stepped, so the products are there
        // when the controller starts the store.
        controller->products = StoreConfiguration();
        for (P product : kAllProducts) {
            // product is captured by value, so each hook writes its own name, as in "KRV_GEM_90
            // true".
            controller->ResultHook(product).Add([this, product](bool flag) {
                hooks.push_back(std::string(ShopProductNamesToString(product)) +
                                (flag ? " true" : " false"));
            });
        }
        controller->IsKRV_Starter.Add([this] { hooks.push_back("IsKRV_Starter"); });
        DataManager::GemAnimation.Add([this](int num, int gems) {
            flyIns.push_back("gems " + std::to_string(num) + "/" + std::to_string(gems));
        });
        DataManager::ClothRicketAnimation.Add(
            [this](int count) { flyIns.push_back("tickets " + std::to_string(count)); });
        // No GemCountPanel exists in this fixture, so the static callback is filled here and
        // failures are simply counted.
        GemCountPanel::purchaseFailed = [this] { ++toasts; };
    }

    void StartStore() {
        engine.Step();  // the controller's first frame starts the store
        ASSERT_TRUE(engine.RunUntil([] { return Sdks::Store().IsInitialized(); }, 120));
        // Starting the store itself raises IsKRV_Starter and records SDK calls. Both are dropped
        // so that a test sees only what its own purchases cause.
        hooks.clear();
        Sdks::Calls().Clear();
    }

    // Buys and waits for the result's save.
    void Buy(P product) {
        controller->ProductBoughtCallback(product);
        // The wait ends on any recorded result, including one from an earlier purchase. A test
        // that buys more than once must clear the calls in between, or it would look before the
        // new result is in.
        engine.RunUntil([] { return Sdks::Calls().Count("store.purchase_result") > 0; }, 120);
    }

    GameData& Game() { return *DataManager::_gameData; }

    testing_support::TempFolder folder;
    IAPController* controller = nullptr;
    std::vector<std::string> hooks;
    std::vector<std::string> flyIns;
    int toasts = 0;
};

TEST_F(IAPControllerTest, EachProductGrantsFliesInReportsAndSaves) {
    struct Case {
        P product;
        int gems;
        int tickets;
        // The store configuration prices every product at 1.00, so an amount such as 499 has to
        // come from the controller and not from the store.
        int cents;
        // "gems 40/1070" means 40 copies for 1070 gems. Each gem product here flies 40 copies
        // whatever its amount, and the coffee flies none.
        std::vector<std::string> flyIns;
    };
    const Case cases[] = {
        {P::KRV_Starter, 180, 3, 499, {"gems 40/180", "tickets 3"}},
        {P::KRV_GEM_90, 90, 0, 99, {"gems 40/90"}},
        {P::KRV_GEM_900, 1070, 0, 999, {"gems 40/1070"}},
        {P::KRV_GEM_2700, 3895, 0, 2999, {"gems 40/3895"}},
        {P::KRV_GEM_180, 180, 0, 199, {"gems 40/180"}},
        {P::KRV_GEM_180_Discount, 180, 0, 99, {"gems 40/180"}},
        {P::KRV_GEM_100_Discount, 100, 0, 99, {"gems 40/100"}},
        {P::KRV_Coffee, 0, 0, 399, {}},
    };
    StartStore();
    for (const Case& c : cases) {
        const std::string name(ShopProductNamesToString(c.product));
        SCOPED_TRACE(name);
        // Balances add up over the cases, so the grant is checked as a difference: after the
        // starter pack's 180, KRV_GEM_90 ends at 270 and still counts as 90.
        const int gems = Game().gemCount;
        const int tickets = Game().clothTicketCount;
        hooks.clear();
        flyIns.clear();
        Sdks::Calls().Clear();
        Buy(c.product);

        EXPECT_EQ(Game().gemCount - gems, c.gems);
        EXPECT_EQ(Game().clothTicketCount - tickets, c.tickets);
        EXPECT_EQ(flyIns, c.flyIns);
        EXPECT_EQ(hooks, std::vector<std::string>{name + " true"});
        // Compares the running total with the save, which proves that saving comes after the
        // grant; an earlier save would hold the old total.
        EXPECT_EQ(SavedGame()["gemCount"], Game().gemCount);

        const auto business = Sdks::Calls().Calls("analytics.business");
        ASSERT_EQ(business.size(), 1u);
        EXPECT_EQ(business[0].args["currency"], "USD");
        EXPECT_EQ(business[0].args["amount"], c.cents);
        EXPECT_EQ(business[0].args["itemType"], name);
        EXPECT_EQ(business[0].args["itemId"], name);
        EXPECT_EQ(business[0].args["cartType"], "EndOfLevel");
        const auto attribution = Sdks::Calls().Calls("attribution.purchase");
        ASSERT_EQ(attribution.size(), 1u);
        EXPECT_EQ(attribution[0].args["storeProductId"], "g." + name);
        EXPECT_EQ(attribution[0].args["restored"], false);
        const auto platform = Sdks::Calls().Calls("platform.event");
        ASSERT_EQ(platform.size(), 1u);
        EXPECT_EQ(platform[0].args["name"], "purchase");
        EXPECT_EQ(platform[0].args["parameters"][1]["value"], name) << "the name, not an amount";
        // Reports in order: business, attribution, app platform.
        const auto kinds = Sdks::Calls().Kinds();
        // Gives the position of the first call of a kind. A kind that never occurred would give
        // the list's length and look like the last one, which the size assertions above rule out.
        const auto at = [&kinds](const char* kind) {
            return std::find(kinds.begin(), kinds.end(), kind) - kinds.begin();
        };
        EXPECT_LT(at("analytics.business"), at("attribution.purchase"));
        EXPECT_LT(at("attribution.purchase"), at("platform.event"));
    }
    // The first case switched ads off, and none of the seven purchases after it switched them on
    // again.
    EXPECT_TRUE(Game().isNoADS);
}

TEST_F(IAPControllerTest, AStarterPackThatIsNotOwnedGrantsNothingAndSwitchesAdsBackOn) {
    Game().isNoADS = true;
    StartStore();
    // The last field is ownership: the store answers Success but does not count the pack as owned.
    Sdks::LocalStore().settings.purchases = {Script{StoreStatus::Success, "", false}};
    // Records the placement and product that the Purchased event further down has to repeat.
    controller->IAP_GA_Event(P::KRV_Starter, IAP_GA_Type::noAds, IAP_Event_Type::Click);
    Buy(P::KRV_Starter);
    EXPECT_EQ(Game().gemCount, 0);
    EXPECT_FALSE(Game().isNoADS);
    EXPECT_EQ(hooks, std::vector<std::string>{"KRV_Starter false"});
    EXPECT_TRUE(flyIns.empty());
    EXPECT_EQ(Sdks::Calls().Count("analytics.business"), 0u);
    EXPECT_EQ(Sdks::Calls().Count("attribution.purchase"), 0u);
    EXPECT_EQ(Sdks::Calls().Count("platform.event"), 0u);
    // The funnel event follows the store's Success, not ownership, so it is sent even though the
    // business, attribution and platform reports are not.
    EXPECT_EQ(DesignEvents().back(), "noAds_Purchased_KRV_Starter");
    EXPECT_EQ(SavedGame()["isNoADS"], false);
}

TEST_F(IAPControllerTest, AFailedOrCancelledPurchaseToastsRaisesNoHookAndStillSaves) {
    StartStore();
    // Scripts are used one per purchase, in order: the first Buy fails with a message, the second
    // is cancelled without one.
    Sdks::LocalStore().settings.purchases = {Script{StoreStatus::Failed, "Card declined", true},
                                             Script{StoreStatus::Cancelled, "", true}};
    engine::LogCapture log;
    Buy(P::KRV_GEM_90);
    // Needed for the second wait to work, and it also drops the first purchase's events, so the
    // single "IAP Fail" expected below belongs to the cancellation.
    Sdks::Calls().Clear();
    Buy(P::KRV_GEM_90);
    EXPECT_EQ(toasts, 2);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(Game().gemCount, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Buy product failed: Card declined"));
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"IAP Fail"});
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameData")) << "saved as after a success";
}

TEST_F(IAPControllerTest, AResultTheCatalogueDoesNotKnowGrantsNothing) {
    StartStore();
    StoreProduct stranger;
    stranger.definition.name = "krv_gem_90";  // names compare case-sensitively
    // Hands the result straight to the controller's store callback, because the store sells only
    // configured products and could not produce this one.
    controller->ProductBoughtCallback(StoreStatus::Success, "", stranger);
    EXPECT_EQ(Game().gemCount, 0);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(Sdks::Calls().Count("analytics.business"), 0u);
    // The save does not depend on a match; an unknown product still ends in one, with the balances
    // unchanged.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GameData"));
}

TEST_F(IAPControllerTest, WithoutTheAttributionLookupThePurchaseIsStillReportedAndSaved) {
    // On the other store the lookup by the Android identifier finds nothing.
    Sdks::LocalStore().settings.store = engine::InAppStore::kAppStore;
    StartStore();
    engine::LogCapture log;
    Buy(P::KRV_GEM_90);
    EXPECT_EQ(Game().gemCount, 90);
    EXPECT_EQ(Sdks::Calls().Count("attribution.purchase"), 0u);
    EXPECT_EQ(Sdks::Calls().Count("analytics.business"), 1u);
    EXPECT_EQ(Sdks::Calls().Count("platform.event"), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not reported for attribution"));
    EXPECT_EQ(SavedGame()["gemCount"], 90);
}

TEST_F(IAPControllerTest, AtStartTheStoreOwningTheStarterPackSwitchesAdsOff) {
    // Written before the first frame, because ownership is taken up when the store starts. The
    // entry is the store's identifier with its "g." prefix, not the bare product name.
    ASSERT_TRUE(engine::Files::WriteAllText(folder / engine::LocalInAppStore::kOwnedFile,
                                            "{\"owned\":[\"g.KRV_Starter\"]}"));
    StartStore();
    EXPECT_TRUE(Game().isNoADS) << "without a purchase";
    EXPECT_EQ(Game().gemCount, 0);
}

TEST_F(IAPControllerTest, AtStartTheStoreNotOwningTheStarterPackOverridesTheSavedSwitch) {
    Game().isNoADS = true;
    int raised = 0;
    // A separate counter is needed because StartStore empties hooks after initialisation, and with
    // it the fixture's own record of this event.
    controller->IsKRV_Starter.Add([&raised] { ++raised; });
    StartStore();
    EXPECT_FALSE(Game().isNoADS);
    EXPECT_EQ(raised, 1);
    // The switch changes in memory only; a purchase result is what writes GameData in these tests.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameData")) << "nothing is saved here";
}

TEST_F(IAPControllerTest, AFailedInitialisationIsLoggedAndTriedAgainOnDemand) {
    Game().isNoADS = true;
    // Fails the first attempt only, so the retry below can succeed.
    Sdks::LocalStore().settings.failNextInitializations = 1;
    engine::LogCapture log;
    // StartStore is not used here, since it asserts that the store comes up.
    engine.RunFor(0.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Error occurredThe store is unavailable"));
    EXPECT_TRUE(Game().isNoADS) << "the saved switch stands";
    controller->ProductBoughtCallback(P::KRV_GEM_90);
    EXPECT_EQ(Sdks::Calls().Count("store.purchase"), 0u) << "not initialised: nothing happens";

    // More than a query: while the store is down this call begins another initialisation, which
    // finishes some frames later. The first attempt and this one make the two counted below; once
    // the store is up, a further call adds none.
    controller->IsInitialized();
    ASSERT_TRUE(engine.RunUntil([] { return Sdks::Store().IsInitialized(); }, 120));
    EXPECT_FALSE(Game().isNoADS);
    EXPECT_EQ(Sdks::Calls().Count("store.initialize"), 2u);
    controller->IsInitialized();
    EXPECT_EQ(Sdks::Calls().Count("store.initialize"), 2u) << "initialised: nothing more";
}

TEST_F(IAPControllerTest, FunnelEventsNameTheRecordedPlacementAndProduct) {
    StartStore();
    controller->IAP_GA_Event(P::KRV_GEM_90, IAP_GA_Type::shop, IAP_Event_Type::Click);
    // Replaces the placement and product recorded by the line above, even though it is a Show and
    // not a Click.
    controller->IAP_GA_Event(P::KRV_GEM_100_Discount, IAP_GA_Type::noGem, IAP_Event_Type::Show);
    // Drops the two funnel events just sent, leaving only what the purchase adds.
    Sdks::Calls().Clear();
    // The result of another product still names the product and placement recorded last.
    Buy(P::KRV_GEM_900);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"noGem_Purchased_KRV_GEM_100_Discount"});
    // A new event replaces the record after a purchase too, so the shop placement is named again.
    controller->IAP_GA_Event(P::KRV_GEM_90, IAP_GA_Type::shop, IAP_Event_Type::Click);
    EXPECT_EQ(DesignEvents().back(), "shop_Click_KRV_GEM_90");
}

// The tip sends no Click funnel event.
TEST_F(IAPControllerTest, TheTipsPurchasedEventUsesTheDefaultsInAFreshRun) {
    StartStore();
    Buy(P::KRV_Coffee);
    // Nothing was recorded before, so both parts are defaults: placement nil and product
    // KRV_Starter, although the coffee was bought.
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"nil_Purchased_KRV_Starter"});
}

TEST_F(IAPControllerTest, TheLoadingSceneFunnelReadsShowClickPurchased) {
    StartStore();
    controller->IAP_GA_Event(P::KRV_Starter, IAP_GA_Type::noAds, IAP_Event_Type::Show);
    // Passing nil keeps the placement recorded before, so this Click still reads noAds. The Show
    // above must therefore come first.
    controller->IAP_GA_Event(P::KRV_Starter, IAP_GA_Type::nil, IAP_Event_Type::Click);
    Buy(P::KRV_Starter);
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"noAds_Show_KRV_Starter", "noAds_Click_KRV_Starter",
                                        "noAds_Purchased_KRV_Starter"}));
}

TEST_F(IAPControllerTest, AResultWhileThePopupPausesTheGameIsAppliedAtOnce) {
    StartStore();
    // With the time scale at 0 a wait on scaled time would never end, so neither the store's
    // answer nor the grant may depend on it.
    engine::Time::SetTimeScale(0);
    Buy(P::KRV_GEM_2700);
    EXPECT_EQ(Game().gemCount, 3895);
    EXPECT_EQ(SavedGame()["gemCount"], 3895);
}

}  // namespace
