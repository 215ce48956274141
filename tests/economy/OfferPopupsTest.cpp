/*
 * Exercises the shop and the five offer popups on the overlay built from the sample content, with
 * a scripted local store behind them. The fixture builds everything in dependency order: device
 * state, content, save data, store controller, then the overlay. A test opens a panel through
 * UIManager, lets the opening animation pass, taps by calling the button methods and then checks
 * visibility, pause state, save data and the logged design events. Taps made before the opening
 * has ended are ignored, so Open() is used wherever a button press has to count.
 * LoadingScene::loading and the save data are shared state, which the tests reset between rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "content/scenes/ShellOverlay.h"
#include "economy/ClothTicketPanel.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/GemCountPanel.h"
#include "economy/GemOfferPanel.h"
#include "economy/IAPController.h"
#include "economy/IAPShopPanel.h"
#include "economy/MAXSDK.h"
#include "economy/StarterPackPanel.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/scenes/LoadingScene.h"
#include "support/DesignEvents.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Sdks;
using P = ShopProductNames;
using Script = engine::LocalInAppStore::PurchaseScript;

// Seconds an opening or closing animation takes. The tests add 0.05 s so that they look after its
// last frame and not during it.
constexpr double kAnimation = 0.3;

using testing_support::DesignEvents;

// The real overlay of the sample content over an initialised store.
class OfferPopupsTest : public testing_support::GameFixture {
protected:
    // Reachability has to be set before the controller exists, because that is what keeps the
    // store from initialising in the offline variant. The content must be loaded before its
    // products and panels are used.
    explicit OfferPopupsTest(bool online = true) {
        engine->DeviceInfo().persistentDataPath = folder.Path();
        if (!online) {
            engine->DeviceInfo().internetReachability = engine::NetworkReachability::NotReachable;
        }
        pack.Load(ContentPack::DefaultDataDir());
        DataManager::ReadData();
        // Hooks the overlay's panels will set or add to.
        controller = engine::GameObject::Create("IAPController")->AddComponent<IAPController>();
        controller->products = pack.Store().products;
        // Added before the overlay is built. An offer that sets this hook drops the listener, so
        // the count shows whether hooks are replaced or added to.
        controller->KRV_GEM_180.Add([this](bool) { ++earlierGem180Listener; });
        UIManager* manager = BuildShellOverlay(pack);
        manager->Init(nullptr);
        // The result is not asserted, because offline the store does not become ready and the wait
        // simply reaches its limit.
        engine.RunUntil([] { return Sdks::Store().IsInitialized(); }, 120);
        Sdks::Calls().Clear();
        GemCountPanel::purchaseFailed = [this] { ++toasts; };
    }

    template <class Panel>
    Panel& Find() {
        // Passing true includes inactive objects, which a closed panel is. The result is
        // dereferenced unchecked, so the panel has to exist in the overlay.
        return *engine->FindObjectOfType<Panel>(true);
    }
    // Looks up by object name because the type is not enough: several gem offers are GemOfferPanel
    // objects. An unknown name throws, which ends the test with a message.
    OfferPopup& Popup(UIName name) {
        for (OfferPopup* popup : engine->FindObjectsOfType<OfferPopup>(true)) {
            if (popup->gameObject().name == UINameToString(name)) return *popup;
        }
        throw std::runtime_error("no popup");
    }
    static bool Shown(const UIBase& panel) { return panel.gameObject().activeSelf(); }
    static bool Paused(PauseCaller key) {
        // Uses find() because operator[] would insert an entry for the key. A caller that has not
        // paused yet counts as not paused.
        const auto found = PauseGameTool::pauseStatus.find(key);
        return found != PauseGameTool::pauseStatus.end() && found->second;
    }
    // Opens by name and lets the opening animation end.
    OfferPopup& Open(UIName name) {
        UIManager::UI->OpenPanel(name);
        // The popup sets the time scale to 0, yet the animation still ends after 0.3 s, so it runs
        // on unscaled time.
        engine.RunFor(kAnimation + 0.05);
        return Popup(name);
    }
    // Taps a buy button, waits for the result and for a closing animation it may start.
    void BuyAndWait(const std::function<void()>& tap) {
        // The count is taken before the tap, so a result that arrives during the tap is not missed
        // and results of earlier purchases are not mistaken for this one. The final run covers a
        // closing animation.
        const auto before = Sdks::Calls().Count("store.purchase_result");
        tap();
        engine.RunUntil([&] { return Sdks::Calls().Count("store.purchase_result") > before; }, 120);
        engine.RunFor(kAnimation + 0.05);
    }
    GameData& Game() { return *DataManager::_gameData; }

    testing_support::TempFolder folder;
    ContentPack pack;
    IAPController* controller = nullptr;
    int earlierGem180Listener = 0;
    int toasts = 0;
};

class OfflineOfferPopupsTest : public OfferPopupsTest {
protected:
    OfflineOfferPopupsTest() : OfferPopupsTest(false) {}
};

// Each popup goes through two rounds: closed by its button, then by the panel manager. Only the
// button route plays the closing animation, and only that route can run the parked continuation,
// for the four popups marked resumesLoading.
TEST_F(OfferPopupsTest, AllSixPopupsFollowOneProtocol) {
    struct Case {
        UIName name;
        PauseCaller key;
        // Closing through the animation runs a parked "Loading" continuation.
        bool resumesLoading;
    };
    const Case cases[] = {
        {UIName::IAPShopPanel, PauseCaller::IAPShop, false},
        {UIName::StarterPackPanel, PauseCaller::StarterPack, true},
        {UIName::ClothTicketPanel, PauseCaller::ClothTicket, false},
        {UIName::Gems180Panel, PauseCaller::Gem180, true},
        {UIName::Gems180DiscountPanel, PauseCaller::Gem180D, true},
        {UIName::Gems100DiscountPanel, PauseCaller::Gem100D, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(UINameToString(c.name)));
        int continued = 0;
        LoadingScene::loading = [&continued] { ++continued; };
        UIManager::UI->OpenPanel(c.name);
        OfferPopup& popup = Popup(c.name);
        EXPECT_TRUE(Shown(popup));
        EXPECT_TRUE(Paused(c.key));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // This tap comes while the popup is still opening. It is dropped and not kept for later,
        // since the popup remains open after the animation has ended.
        popup.CloseButton();
        engine.RunFor(kAnimation + 0.05);
        EXPECT_TRUE(Shown(popup)) << "input is ignored until the opening has ended";
        EXPECT_TRUE(popup.isClick);

        popup.CloseButton();
        // isClick turns false at the first accepted tap, so a second tap during the closing cannot
        // start it again or run the continuation twice.
        EXPECT_FALSE(popup.isClick);
        popup.CloseButton();  // a second tap while closing does nothing
        EXPECT_TRUE(Shown(popup)) << "hidden only when the closing animation ends";
        engine.RunFor(kAnimation + 0.05);
        EXPECT_FALSE(Shown(popup));
        EXPECT_FALSE(Paused(c.key));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(continued, c.resumesLoading ? 1 : 0);

        // Closed by the panel manager: at once, and no follow-up.
        LoadingScene::loading = [&continued] { ++continued; };
        Open(c.name);
        UIManager::UI->ClosePanel(c.name);
        EXPECT_FALSE(Shown(popup));
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(continued, c.resumesLoading ? 1 : 0);
        // The continuation refers to a counter local to this row, so it must be removed before the
        // row ends.
        LoadingScene::loading = nullptr;
    }
}

// Pauses are held per caller. Closing the shop releases its own entry only, so time stays stopped
// while the offer beneath still holds one. The 100-gem discount is used because the shop does not
// close that offer when it opens.
TEST_F(OfferPopupsTest, GameResumesOnlyWhenEveryShownPopupHasClosed) {
    OfferPopup& offer = Open(UIName::Gems100DiscountPanel);
    Open(UIName::IAPShopPanel).CloseButton();
    engine.RunFor(kAnimation + 0.05);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the 100-gem offer still holds its pause";
    offer.CloseButton();
    engine.RunFor(kAnimation + 0.05);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(OfferPopupsTest, AGemOfferBoughtMarksItselfAndCloses) {
    auto& offer = static_cast<GemOfferPanel&>(Open(UIName::Gems100DiscountPanel));
    BuyAndWait([&] { offer.IAPButton(); });
    EXPECT_TRUE(Game().KRV_GEM_100_Discount);
    EXPECT_EQ(Game().gemCount, 100);
    EXPECT_FALSE(Shown(offer));
    EXPECT_EQ(DesignEvents().front(), "nil_Click_KRV_GEM_100_Discount");

    auto& other = static_cast<GemOfferPanel&>(Open(UIName::Gems180Panel));
    // One scripted result serves one purchase: the first tap fails as declined, and the second
    // finds the list used up and succeeds by default.
    Sdks::LocalStore().settings.purchases = {Script{engine::StoreStatus::Failed, "Declined", true}};
    BuyAndWait([&] { other.IAPButton(); });
    EXPECT_TRUE(Shown(other)) << "a failure leaves the offer open";
    EXPECT_TRUE(other.isClick);
    EXPECT_FALSE(Game().KRV_GEM_180);
    BuyAndWait([&] { other.IAPButton(); });
    EXPECT_TRUE(Game().KRV_GEM_180);
    EXPECT_EQ(earlierGem180Listener, 0) << "the offer sets its hook, replacing other listeners";
}

TEST_F(OfferPopupsTest, TheShopOpensOnceClosesTheOtherOffersAndSendsItsShowEvents) {
    int continued = 0;
    for (UIName offer :
         {UIName::StarterPackPanel, UIName::ClothTicketPanel, UIName::Gems180DiscountPanel,
          UIName::Gems180Panel, UIName::Gems100DiscountPanel}) {
        Open(offer);
    }
    // Parked after the offers have opened, so the count covers only what the shop does to them.
    // The log is cleared at the same point to drop events sent by the offers.
    LoadingScene::loading = [&continued] { ++continued; };
    Sdks::Calls().Clear();
    UIManager::UI->OpenPanel(UIName::IAPShopPanel);
    // Opening a panel that is already open must not repeat its show events; the list below has
    // each of the four just once.
    UIManager::UI->OpenPanel(UIName::IAPShopPanel);
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"shop_Show_KRV_Starter", "shop_Show_KRV_GEM_90",
                                        "shop_Show_KRV_GEM_900", "shop_Show_KRV_GEM_2700"}));
    EXPECT_FALSE(Shown(Popup(UIName::StarterPackPanel)));
    EXPECT_FALSE(Shown(Popup(UIName::ClothTicketPanel)));
    EXPECT_FALSE(Shown(Popup(UIName::Gems180DiscountPanel)));
    EXPECT_FALSE(Shown(Popup(UIName::Gems180Panel)));
    EXPECT_TRUE(Shown(Popup(UIName::Gems100DiscountPanel))) << "not closed by the shop";
    EXPECT_EQ(continued, 0) << "closed without their animation: no follow-up";
    LoadingScene::loading = nullptr;
}

TEST_F(OfferPopupsTest, WithTheStarterPackOwnedTheShopShowsItPurchased) {
    // The shop takes isNoADS as the sign that the starter pack is owned. It is set before opening,
    // and the starter show event is then left out, which makes the 90-gem pack the first event.
    Game().isNoADS = true;
    auto& shop = static_cast<IAPShopPanel&>(Open(UIName::IAPShopPanel));
    EXPECT_FALSE(shop.starterPackButtonObject->activeSelf());
    EXPECT_TRUE(shop.PURCHASEDTextObject->activeSelf());
    EXPECT_EQ(DesignEvents().front(), "shop_Show_KRV_GEM_90");
}

// Outside the full-price group the price is halved as an integer: 90 becomes 45, and 45 becomes
// 22, not 22.5.
TEST_F(OfferPopupsTest, TheShopsTicketPriceFollowsThePriceGroup) {
    struct Case {
        bool fullPrice;
        int configured;
        int price;
    };
    for (const Case& c : {Case{true, 90, 90}, Case{false, 90, 45}, Case{false, 45, 22}}) {
        SCOPED_TRACE(std::to_string(c.configured) + (c.fullPrice ? " full" : " half"));
        GARemoteConfigsManager::isRemoteConfigs = true;
        GARemoteConfigsManager::_configs = GARemoteConfigs{true, c.fullPrice};
        auto& shop = Find<IAPShopPanel>();
        shop.clothTicketGemNumber = c.configured;
        // Exactly the price, so the first purchase leaves 0 gems, proving the amount charged, and
        // the second tap finds too few.
        Game().gemCount = c.price;
        Game().clothTicketCount = 0;
        Open(UIName::IAPShopPanel);
        EXPECT_EQ(shop.clothTicketGemText->text, std::to_string(c.price));
        shop.ClothTicketButton();
        EXPECT_EQ(Game().gemCount, 0);
        EXPECT_EQ(Game().clothTicketCount, 1);
        EXPECT_EQ(shop.clothTicketCount->text, "You have :1") << "redrawn on DataRefresh";
        shop.ClothTicketButton();
        EXPECT_EQ(Game().clothTicketCount, 1) << "too few gems: nothing happens";
        UIManager::UI->ClosePanel(UIName::IAPShopPanel);
    }
}

TEST_F(OfferPopupsTest, TheTicketOfferDetoursThroughTheShop) {
    struct Case {
        const char* name;
        bool buyTicketInShop;
        bool offerBack;
    };
    for (const Case& c : {Case{"closed without buying", false, true},
                          Case{"bought a ticket in the shop", true, false}}) {
        SCOPED_TRACE(c.name);
        // One gem short of the price of 90, so the button leads to the shop and buys nothing. When
        // the shop closes, the offer returns only if no ticket was bought there. isOpenIAP is
        // cleared either way, so a later visit to the shop does not bring the offer back.
        Game().gemCount = 89;
        Game().clothTicketCount = 0;
        auto& tickets = static_cast<ClothTicketPanel&>(Open(UIName::ClothTicketPanel));
        tickets.GetButton();
        EXPECT_EQ(Game().gemCount, 89) << "nothing is spent";
        auto& shop = Find<IAPShopPanel>();
        EXPECT_TRUE(Shown(shop));
        EXPECT_FALSE(Shown(tickets));
        EXPECT_FALSE(Paused(PauseCaller::ClothTicket));
        // The shop has to finish opening before it accepts its own buttons.
        engine.RunFor(kAnimation + 0.05);
        if (c.buyTicketInShop) {
            Game().gemCount = 90;
            shop.ClothTicketButton();
        }
        shop.CloseButton();
        engine.RunFor(kAnimation + 0.05);
        EXPECT_EQ(Shown(tickets), c.offerBack);
        EXPECT_FALSE(ClothTicketPanel::isOpenIAP);
        // Clears away the offer that came back in the first row, so the second row opens it
        // afresh.
        UIManager::UI->CloseAllPanel();
    }
}

TEST_F(OfferPopupsTest, ATicketForNinetyGemsStaysOpenAndFliesOneTicket) {
    Game().gemCount = 90;
    int tickets = 0;
    // Adds up the announced counts, so one flight of two tickets and two flights of one would both
    // fail the check for 1.
    DataManager::ClothRicketAnimation.Add([&tickets](int count) { tickets += count; });
    auto& offer = static_cast<ClothTicketPanel&>(Open(UIName::ClothTicketPanel));
    offer.GetButton();
    EXPECT_EQ(Game().gemCount, 0);
    EXPECT_EQ(Game().clothTicketCount, 1);
    EXPECT_EQ(tickets, 1);
    EXPECT_TRUE(Shown(offer));
    EXPECT_EQ(offer.clothTicketCount->text, "You have :1");
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"PurchaseClothTicket"});
}

TEST_F(OfferPopupsTest, TheShopHidesAShownMediumRectangleUntilItsClosingEnds) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "closed by its button" : "closed by CloseAllPanel");
        // The flag is set by hand, with no rectangle really on screen, so the test follows the
        // flag alone. After the animated closing it is true again; after CloseAllPanel, which
        // skips the animation, it stays false.
        MAXSDK::AD().isShowMRec = true;
        auto& shop = static_cast<IAPShopPanel&>(Open(UIName::IAPShopPanel));
        EXPECT_FALSE(MAXSDK::AD().isShowMRec);
        if (animated) {
            shop.CloseButton();
            engine.RunFor(kAnimation + 0.05);
        } else {
            UIManager::UI->CloseAllPanel();
        }
        EXPECT_EQ(MAXSDK::AD().isShowMRec, animated);
    }
}

TEST_F(OfferPopupsTest, TheShopStaysOpenAfterAGemPackAndTheCounterFliesGems) {
    auto& shop = static_cast<IAPShopPanel&>(Open(UIName::IAPShopPanel));
    std::vector<int> flown;
    DataManager::GemAnimation.Add([&flown](int num, int) { flown.push_back(num); });
    BuyAndWait([&] { shop.MPackButton(); });
    EXPECT_TRUE(Shown(shop));
    EXPECT_TRUE(shop.isClick);
    EXPECT_EQ(Game().gemCount, 1070);
    // The animation is told to fly 40 gems although the balance shows 1070, so the number flown is
    // not the amount credited.
    EXPECT_EQ(flown, std::vector<int>{40});
    shop.RestoreButton();
    EXPECT_EQ(Game().gemCount, 1070) << "restore does nothing";
}

// Game time is stopped throughout, so a countdown on scaled time would stand still. 61 s after
// opening, 1800 - 61 = 1739 s remain, shown as 00:28:59. At 1900 s the text stays at zero instead
// of going negative. The second opening starts at 30 minutes again.
TEST_F(OfferPopupsTest, TheStarterPackCountdownRunsOnRealTimeAndRestartsAtEachOpening) {
    auto& offer = Find<StarterPackPanel>();
    struct Step {
        double after;
        const char* text;
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        UIManager::UI->OpenPanel(UIName::StarterPackPanel);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(offer.timeText->text, "00:30:00");
        double elapsed = 0;
        for (const Step& step : {Step{1, "00:29:59"}, Step{61, "00:28:59"}, Step{1800, "00:00:00"},
                                 Step{1900, "00:00:00"}}) {
            // The steps give seconds since opening, so only the difference from the previous step
            // is run: 1, 60, 1739 and 100.
            engine.RunFor(step.after - elapsed);
            elapsed = step.after;
            EXPECT_EQ(offer.timeText->text, step.text) << step.after << " s";
        }
        EXPECT_TRUE(offer.isClick) << "still usable at 00:00:00";
        UIManager::UI->ClosePanel(UIName::StarterPackPanel);
    }
}

TEST_F(OfferPopupsTest, TheStarterPackAnswersEachOutcome) {
    struct Case {
        const char* name;
        Script outcome;
        bool closed;
        int toasts;
    };
    // In this order: once owned, the pack cannot be bought again.
    const Case cases[] = {
        {"failed", Script{engine::StoreStatus::Failed, "Declined", true}, false, 1},
        {"not owned", Script{engine::StoreStatus::Success, "", false}, false, 0},
        {"owned", Script{}, true, 0},
    };
    auto& offer = Find<StarterPackPanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts = 0;
        Sdks::LocalStore().settings.purchases = {c.outcome};
        int continued = 0;
        UIManager::UI->OpenPanel(UIName::StarterPackPanel);
        // Parked after the popup has opened, and it still runs when the purchase closes the popup:
        // what counts for the follow-up is the moment of closing.
        LoadingScene::loading = [&continued] { ++continued; };
        engine.RunFor(kAnimation + 0.05);
        BuyAndWait([&] { offer.USD4_99Button(); });
        EXPECT_EQ(!Shown(offer), c.closed);
        EXPECT_EQ(continued, c.closed ? 1 : 0);
        EXPECT_EQ(offer.isClick, !c.closed);
        EXPECT_EQ(Game().isNoADS, c.closed);
        EXPECT_EQ(toasts, c.toasts);
        // Closes the popup after the two outcomes that leave it open, so the next row can open it
        // again.
        UIManager::UI->ClosePanel(UIName::StarterPackPanel);
        LoadingScene::loading = nullptr;
    }
}

// The click event is sent before the store is consulted. With no store there is no purchase call,
// no failure toast and no closing, and isClick stays true so the button can be tapped again.
TEST_F(OfflineOfferPopupsTest, WithoutTheStoreTheBuyButtonSendsItsClickAndNothingElse) {
    auto& offer = static_cast<StarterPackPanel&>(Open(UIName::StarterPackPanel));
    Sdks::Calls().Clear();
    offer.USD4_99Button();
    engine.RunFor(1);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"nil_Click_KRV_Starter"});
    EXPECT_EQ(Sdks::Calls().Count("store.purchase"), 0u);
    EXPECT_TRUE(Shown(offer));
    EXPECT_TRUE(offer.isClick);
    EXPECT_EQ(toasts, 0);
}

TEST_F(OfferPopupsTest, TheLoadingObjectsShowOnlyWhenAContinuationIsPendingAtOpening) {
    auto& offer = Find<StarterPackPanel>();
    auto* marker = engine::GameObject::Create("LoadingMark");
    // Replaces the panel's own list with a single marker, whose state then shows directly what the
    // panel did on opening.
    offer.loadingShow = {marker};
    for (bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "pending" : "parked after opening");
        LoadingScene::loading = nullptr;
        if (pending) LoadingScene::loading = [] {};
        UIManager::UI->OpenPanel(UIName::StarterPackPanel);
        EXPECT_EQ(marker->activeSelf(), pending);
        // The close button is the opposite of the loading objects: with a continuation waiting,
        // the popup hides it.
        EXPECT_EQ(offer.closeButton->gameObject().activeSelf(), !pending);
        UIManager::UI->ClosePanel(UIName::StarterPackPanel);
    }
    LoadingScene::loading = nullptr;
}

}  // namespace
