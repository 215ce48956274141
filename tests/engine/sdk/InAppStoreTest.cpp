/*
 * Runs the local in-app store through initialisation, purchases and restarts, checking the answers
 * it passes to callbacks. The helpers store each answer in an optional and advance the engine
 * until it is filled, so most tests read as plain calls. Restart swaps the engine but keeps the
 * data folder, which is how ownership is shown to outlast a run. Connectivity and the store's
 * settings decide the outcome of each request, and a store must be initialised before it sells.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/platform/Files.h"
#include "engine/sdk/Sdks.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

using engine::ProductDefinition;
using engine::ProductType;
using engine::Sdks;
using engine::StoreProduct;
using engine::StoreStatus;
using Script = engine::LocalInAppStore::PurchaseScript;

// Covers a consumable, a non-consumable and a product that has only an AppStore identifier. The
// store under test goes by the GooglePlay identifiers, so the third is in the catalogue yet cannot
// be bought.
std::vector<ProductDefinition> Catalogue() {
    ProductDefinition pack{"Pack",
                           {{"GooglePlay", "g.pack"}, {"AppStore", "a.pack"}},
                           ProductType::Consumable,
                           "$0.99",
                           0.99,
                           "USD"};
    ProductDefinition starter{"Starter",
                              {{"GooglePlay", "g.starter"}, {"AppStore", "a.starter"}},
                              ProductType::NonConsumable,
                              "$4.99",
                              4.99,
                              "USD"};
    ProductDefinition appleOnly{
        "AppleOnly", {{"AppStore", "a.only"}}, ProductType::Consumable, "$1.99", 1.99, "USD"};
    return {pack, starter, appleOnly};
}

// One shape for both kinds of callback. After Initialize the product is an owned one, or a default
// value when nothing is owned; after a purchase it is the product the store answered with.
struct Answer {
    StoreStatus status;
    std::string message;
    StoreProduct product;
};

// A store in its own data folder, with helpers that wait for its answers.
struct InAppStoreTest : ::testing::Test {
    // Declared before the engine, so it is destroyed after it and outlives the store's use of the
    // data.
    testing_support::TempFolder folder;
    // Optional so that a test can end one engine and start another halfway through.
    std::optional<testing_support::TestEngine> engine;
    engine::LocalInAppStore* store = nullptr;

    void SetUp() override { Restart(); }

    // A new run on the same install: a fresh engine and store over the same data folder.
    void Restart() {
        // Ends the old run completely before the next is constructed, so two engines never exist
        // side by side.
        engine.reset();
        engine.emplace();
        (*engine)->DeviceInfo().persistentDataPath = folder.Path();
        // Taken again on each run, after the data path is in place, because the store reads and
        // writes its ownership record there.
        store = &Sdks::LocalStore();
    }

    void SetOnline(bool online) {
        (*engine)->DeviceInfo().internetReachability =
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable;
    }

    // Returns an empty optional if no answer arrives within the limit, which is why tests assert
    // on the result before reading it.
    std::optional<Answer> Initialize() {
        std::optional<Answer> answer;
        store->Initialize(Catalogue(), [&](StoreStatus status, const std::string& message,
                                           const std::vector<StoreProduct>& products) {
            answer = Answer{status, message, {}};
            // Keeps the last owned product in the list. That is enough here, as the catalogue has
            // a single non-consumable.
            for (const StoreProduct& product : products) {
                if (product.owned) answer->product = product;
            }
        });
        engine->RunUntil([&] { return answer.has_value(); }, 120);
        return answer;
    }

    // Starts a purchase without waiting, so a test can overlap two or act while one is pending.
    // The callback writes through the reference, so the caller's optional must live until the
    // answer comes.
    void Purchase(const std::string& name, std::optional<Answer>& answer) {
        store->Purchase(name, [&answer](StoreStatus status, const std::string& message,
                                        const StoreProduct& product) {
            answer = Answer{status, message, product};
        });
    }

    std::optional<Answer> Buy(const std::string& name) {
        std::optional<Answer> answer;
        Purchase(name, answer);
        engine->RunUntil([&] { return answer.has_value(); }, 120);
        return answer;
    }
};

TEST_F(InAppStoreTest, InitialisationNeedsTheNetworkAndCanBeTriedAgain) {
    SetOnline(false);
    auto answer = Initialize();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, StoreStatus::Failed);
    EXPECT_EQ(answer->message, engine::LocalInAppStore::kOfflineMessage);
    EXPECT_FALSE(store->IsInitialized());

    SetOnline(true);
    // Fails exactly one attempt: the next Initialize uses it up and the one after succeeds,
    // without a restart in between.
    store->settings.failNextInitializations = 1;
    answer = Initialize();
    EXPECT_EQ(answer->status, StoreStatus::Failed);
    EXPECT_EQ(answer->message, store->settings.initFailureMessage);

    answer = Initialize();
    EXPECT_EQ(answer->status, StoreStatus::Success);
    EXPECT_TRUE(store->IsInitialized());
    EXPECT_EQ(store->LocalizedPriceString("Pack"), "$0.99");
    EXPECT_EQ(store->LocalizedPriceString("Unknown"), "");
}

TEST_F(InAppStoreTest, PurchasesAnswerAsScriptedAndRefuseWhatCannotBeSold) {
    ASSERT_EQ(Initialize()->status, StoreStatus::Success);
    // Each accepted purchase takes the next script, so the first three rows below match these
    // entries in order. Moving a row changes which script it receives.
    store->settings.purchases = {Script{}, Script{StoreStatus::Failed, "Card declined", true},
                                 Script{StoreStatus::Cancelled, "", true}};
    struct Case {
        const char* product;
        bool online;
        StoreStatus status;
        std::string message;
    };
    const Case cases[] = {
        {"Pack", true, StoreStatus::Success, ""},
        {"Pack", true, StoreStatus::Failed, "Card declined"},
        {"Pack", true, StoreStatus::Cancelled, ""},
        {"Pack", true, StoreStatus::Success, ""},  // the script ran out: purchases succeed
        {"Pack", false, StoreStatus::Failed, engine::LocalInAppStore::kOfflineMessage},
        {"Nothing", true, StoreStatus::Failed, "The store sells no product \"Nothing\""},
        // Configured for the other store only: not sold on this one.
        {"AppleOnly", true, StoreStatus::Failed, "The store sells no product \"AppleOnly\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.message);
        SetOnline(c.online);
        const auto answer = Buy(c.product);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->message, c.message);
        // The answer names the requested product even when it was refused, including "Nothing",
        // which is not in the catalogue.
        EXPECT_EQ(answer->product.definition.name, c.product);
    }
}

TEST_F(InAppStoreTest, AnswersArriveWhileTheGameIsPausedOneAtATime) {
    ASSERT_EQ(Initialize()->status, StoreStatus::Success);
    // Set after initialisation and before the purchases, so the answers have to arrive without any
    // scaled time passing.
    engine::Time::SetTimeScale(0);
    std::optional<Answer> first;
    std::optional<Answer> second;
    Purchase("Pack", first);
    // Asked for while the first is still pending, so it is refused at once instead of queued, and
    // the first still succeeds.
    Purchase("Pack", second);
    engine->RunUntil([&] { return first && second; }, 120);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, StoreStatus::Success);
    EXPECT_EQ(second->status, StoreStatus::Failed);
    EXPECT_EQ(second->message, "Another purchase is in progress");
}

TEST_F(InAppStoreTest, NotInitialisedTheStoreSellsNothing) {
    const auto answer = Buy("Pack");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, StoreStatus::Failed);
    EXPECT_EQ(answer->message, "The store is not initialised");
}

TEST_F(InAppStoreTest, AnOwnedNonConsumableIsRememberedAcrossRunsInItsOwnFile) {
    ASSERT_EQ(Initialize()->status, StoreStatus::Success);
    // Initialising a ready store again is allowed; here it gives the starting point, with nothing
    // owned yet.
    EXPECT_FALSE(Initialize()->product.owned);
    const auto bought = Buy("Starter");
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->status, StoreStatus::Success);
    EXPECT_TRUE(bought->product.owned);
    EXPECT_EQ(Buy("Starter")->message, "The product is already owned");

    // Only the folder carries over, so the ownership found below must have come from disk.
    Restart();
    const auto answer = Initialize();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->product.definition.name, "Starter") << "owned at initialisation";
    EXPECT_TRUE(answer->product.owned);
    const auto record = store->ProductWithStoreId("g.starter");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->owned);
    EXPECT_FALSE(store->ProductWithStoreId("a.starter")) << "another store's identifier";
}

TEST_F(InAppStoreTest, ADeferredNonConsumableIsNotOwned) {
    ASSERT_EQ(Initialize()->status, StoreStatus::Success);
    // The last field is false, which leaves the purchase successful but unowned, and so no
    // ownership file is written.
    store->settings.purchases = {Script{StoreStatus::Success, "", false}};
    const auto answer = Buy("Starter");
    EXPECT_EQ(answer->status, StoreStatus::Success);
    EXPECT_FALSE(answer->product.owned);
    EXPECT_FALSE(engine::Files::Exists(folder / engine::LocalInAppStore::kOwnedFile));
}

TEST_F(InAppStoreTest, AnUnreadableOwnedRecordIsKeptAsideAndOwnsNothing) {
    // This is well-formed JSON whose list holds numbers, so the record is rejected for its content
    // and not its syntax. It is in place before Initialize, which still succeeds.
    ASSERT_TRUE(engine::Files::WriteAllText(folder / engine::LocalInAppStore::kOwnedFile,
                                            "{\"owned\": [1, 2]}"));
    engine::LogCapture log;
    const auto answer = Initialize();
    EXPECT_EQ(answer->status, StoreStatus::Success);
    EXPECT_FALSE(answer->product.owned);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    // The rejected text is preserved unchanged under a new name.
    EXPECT_EQ(engine::Files::ReadAllText(folder / "store_owned.json.unreadable"),
              "{\"owned\": [1, 2]}");
}

TEST_F(InAppStoreTest, TheSheetWaitsForThePlayer) {
    ASSERT_EQ(Initialize()->status, StoreStatus::Success);
    store->settings.manualConfirm = true;
    // Buy runs first and Cancel second, which is why the close record at index 1 is the cancelled
    // one.
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "Buy" : "Cancel");
        std::optional<Answer> answer;
        Purchase("Pack", answer);
        engine->RunFor(60);
        EXPECT_FALSE(answer) << "no answer while the sheet is up";
        const auto shown = store->PendingPurchase();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->definition.localizedPriceString, "$0.99");
        // Either choice clears the pending purchase immediately, but the answer is only waited for
        // afterwards, as the engine runs on.
        buy ? store->ConfirmPurchase() : store->CancelPurchase();
        EXPECT_FALSE(store->PendingPurchase());
        engine->RunUntil([&] { return answer.has_value(); }, 120);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, buy ? StoreStatus::Success : StoreStatus::Cancelled);
    }
    EXPECT_EQ(Sdks::Calls().Count("store.sheet.open"), 2u);
    const auto closes = Sdks::Calls().Calls("store.sheet.close");
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[1].args["choice"], "Cancel");
}

TEST_F(InAppStoreTest, CallsAndAnswersGoToTheCallLog) {
    Initialize();
    Buy("Pack");
    store->IsInitialized();
    store->IsInitialized();
    // Two status queries in a row give one entry here, so polling does not flood the list.
    EXPECT_EQ(Sdks::Calls().Kinds("store."),
              (std::vector<std::string>{"store.initialize", "store.initialized", "store.purchase",
                                        "store.purchase_result", "store.is_initialized"}));
}

}  // namespace
