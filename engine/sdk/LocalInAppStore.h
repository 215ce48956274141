#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/CallLog.h"
#include "engine/sdk/InAppStore.h"
#include "engine/sdk/Latency.h"

namespace engine {

// The in-app purchase service on the device alone. It answers like a phone's store from the
// game's side: it needs the network to initialise and to sell, it answers a few frames later,
// and it remembers the non-consumables this install owns in a file of its own in the data
// folder (kOwnedFile), apart from the game's save. Every outcome is scripted through
// `settings`; with `manualConfirm` a purchase waits on the purchase sheet until the player
// buys (ConfirmPurchase) or cancels (CancelPurchase).
class LocalInAppStore final : public InAppStore {
public:
    static constexpr const char* kOwnedFile = "store_owned.json";
    static constexpr const char* kOfflineMessage =
        "The store cannot be reached: no network connection";

    // What the store answers to one purchase.
    struct PurchaseScript {
        StoreStatus status = StoreStatus::Success;
        std::string message;
        // A non-consumable bought but not (yet) owned, as a deferred payment reports it.
        bool owned = true;
    };
    struct Settings {
        Latency initLatency = Latency::Frames(10);
        Latency purchaseLatency = Latency::Frames(10);
        // This many initialisations fail first, with `initFailureMessage`.
        int failNextInitializations = 0;
        std::string initFailureMessage = "The store is unavailable";
        // Taken one per purchase; once empty, purchases succeed.
        std::deque<PurchaseScript> purchases;
        bool manualConfirm = false;
        std::string store = kGooglePlay;
    };

    explicit LocalInAppStore(CallLog& log) : log_(log) {}

    Settings settings;

    bool IsInitialized() override;
    void Initialize(std::vector<ProductDefinition> products, InitializeCompletion done) override;
    void Purchase(std::string_view productName, PurchaseCompletion done) override;
    std::string LocalizedPriceString(std::string_view productName) override;
    std::optional<StoreProduct> ProductWithStoreId(std::string_view storeId) override;
    std::string_view StoreName() override { return settings.store; }

    // The product on the purchase sheet (manualConfirm), waiting for the player.
    std::optional<StoreProduct> PendingPurchase() const;
    void ConfirmPurchase();
    void CancelPurchase();

private:
    struct Pending {
        std::string name;
        PurchaseCompletion done;
        bool onSheet;
    };

    const ProductDefinition* Find(std::string_view name) const;
    StoreProduct Record(const ProductDefinition& definition) const;
    bool Online() const;
    // Reads kOwnedFile; a file that cannot be read is logged and moved aside.
    void ReadOwned();
    void WriteOwned() const;
    // The next scripted outcome, answered after the purchase latency.
    void AnswerAsScripted();
    void Finish(PurchaseScript outcome);

    CallLog& log_;
    std::vector<ProductDefinition> products_;
    // Store identifiers of the owned non-consumables.
    std::set<std::string, std::less<>> owned_;
    std::optional<Pending> pending_;
    // An unreadable record that could not be moved aside is never written over.
    bool ownedFileStuck_ = false;
    bool initialized_ = false;
    std::optional<bool> reportedInitialized_;
};

}  // namespace engine
