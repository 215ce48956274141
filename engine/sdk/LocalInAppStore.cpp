/*
 * Simulates a store with scripted outcomes and one purchase at a time. Initialize must succeed
 * first: it installs the product list and reads the owned products from disk. An accepted purchase
 * is held in pending_ until Finish settles it, either directly from the script or after the player
 * confirms or cancels on the sheet. Finish updates and saves ownership before it reports the
 * result, so a later initialization can find it again.
 */
#include "engine/sdk/LocalInAppStore.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/sdk/ReplyScheduler.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The owned list is a short flat array; nothing in it nests.
constexpr int kOwnedFileDepth = 4;

Json Names(const std::vector<ProductDefinition>& products) {
    Json names = Json::array();
    for (const ProductDefinition& product : products) names.push_back(product.name);
    return names;
}

// Depth counts down once per level and the walk stops at zero, so the recursion is bounded by the
// limit. With a limit of 4, {"owned": ["a"]} passes: the object is seen at 4, the array at 3 and
// the string at 2.
bool TooDeep(const Json& value, int depth) {
    if (depth <= 0) return true;
    if (!value.is_structured()) return false;
    for (const Json& child : value) {
        if (TooDeep(child, depth - 1)) return true;
    }
    return false;
}

}  // namespace

bool LocalInAppStore::IsInitialized() {
    if (reportedInitialized_ != initialized_) {
        // A polled query: written down only when its answer changes.
        reportedInitialized_ = initialized_;
        log_.Record("store.is_initialized", Json{{"initialized", initialized_}});
    }
    return initialized_;
}

void LocalInAppStore::Initialize(std::vector<ProductDefinition> products,
                                 InitializeCompletion done) {
    log_.Record("store.initialize", Json{{"products", Names(products)}});
    ReplyScheduler::Send(*this, settings.initLatency,
                         [this, products = std::move(products), done = std::move(done)]() mutable {
                             StoreStatus status = StoreStatus::Success;
                             std::string message;
                             std::vector<StoreProduct> records;
                             // The network is checked when the reply is due, not when the call is
                             // made, so a connection lost or regained during the delay decides the
                             // result.
                             if (!Online()) {
                                 status = StoreStatus::Failed;
                                 message = kOfflineMessage;
                             } else if (settings.failNextInitializations > 0) {
                                 // Counted down by online attempts alone. With a value of 2, the
                                 // next two online initializations fail and the third succeeds;
                                 // offline failures use up none.
                                 --settings.failNextInitializations;
                                 status = StoreStatus::Failed;
                                 message = settings.initFailureMessage;
                             } else {
                                 // The order matters: the records built below take their owned
                                 // flag from the set that ReadOwned fills. A failed attempt
                                 // touches none of this, so an earlier successful initialization
                                 // stays in force.
                                 products_ = std::move(products);
                                 ReadOwned();
                                 initialized_ = true;
                                 for (const ProductDefinition& product : products_)
                                     records.push_back(Record(product));
                             }
                             Json owned = Json::array();
                             for (const StoreProduct& record : records) {
                                 if (record.owned) owned.push_back(record.definition.name);
                             }
                             log_.Record("store.initialized",
                                         Json{{"status", StoreStatusName(status)},
                                              {"message", message},
                                              {"owned", std::move(owned)}});
                             if (done) done(status, message, records);
                         });
}

void LocalInAppStore::Purchase(std::string_view productName, PurchaseCompletion done) {
    log_.Record("store.purchase", Json{{"product", productName}});
    const ProductDefinition* definition = initialized_ ? Find(productName) : nullptr;
    std::string refusal;
    // The first refusal that applies is the one reported. An unknown product is therefore named as
    // such even when the phone is also offline.
    if (!initialized_) {
        refusal = "The store is not initialised";
    } else if (pending_) {
        refusal = "Another purchase is in progress";
    } else if (definition == nullptr) {
        refusal = "The store sells no product \"" + std::string(productName) + "\"";
    } else if (!Online()) {
        refusal = kOfflineMessage;
    } else if (definition->type == ProductType::NonConsumable &&
               owned_.contains(definition->StoreId(settings.store))) {
        refusal = "The product is already owned";
    }
    if (!refusal.empty()) {
        StoreProduct record;
        record.definition = definition != nullptr ? *definition : ProductDefinition{};
        // The reply still carries the requested name, so the caller can tell which purchase was
        // refused.
        if (definition == nullptr) record.definition.name = productName;
        // A refusal is sent with the same latency as a scripted answer. It leaves pending_ alone,
        // so a purchase already in progress carries on undisturbed.
        ReplyScheduler::Send(
            *this, settings.purchaseLatency, [this, refusal, record, done = std::move(done)] {
                log_.Record("store.purchase_result", Json{{"product", record.definition.name},
                                                          {"status", "Failed"},
                                                          {"message", refusal},
                                                          {"owned", false}});
                if (done) done(StoreStatus::Failed, refusal, record);
            });
        return;
    }
    // The last field says whether the purchase is waiting on the sheet. Without manual
    // confirmation it starts out false, and the scripted answer is scheduled at once.
    pending_ = Pending{definition->name, std::move(done), settings.manualConfirm};
    if (settings.manualConfirm) {
        log_.Record("store.sheet.open", Json{{"product", definition->name},
                                             {"price", definition->localizedPriceString}});
        return;
    }
    AnswerAsScripted();
}

std::string LocalInAppStore::LocalizedPriceString(std::string_view productName) {
    const ProductDefinition* definition = initialized_ ? Find(productName) : nullptr;
    std::string price = definition != nullptr ? definition->localizedPriceString : std::string();
    log_.Record("store.price", Json{{"product", productName}, {"price", price}});
    return price;
}

std::optional<StoreProduct> LocalInAppStore::ProductWithStoreId(std::string_view storeId) {
    std::optional<StoreProduct> found;
    // An empty id is turned away because products not sold in this store have an empty identifier
    // too and would match it.
    if (initialized_ && !storeId.empty()) {
        for (const ProductDefinition& product : products_) {
            if (product.StoreId(settings.store) == storeId) found = Record(product);
        }
    }
    log_.Record("store.product_lookup", Json{{"storeId", storeId}, {"found", found.has_value()}});
    return found;
}

std::optional<StoreProduct> LocalInAppStore::PendingPurchase() const {
    // A purchase stays pending after the player has chosen, until its reply arrives. It counts as
    // waiting for a choice just while it is on the sheet.
    if (!pending_ || !pending_->onSheet) return std::nullopt;
    const ProductDefinition* definition = Find(pending_->name);
    if (definition == nullptr) return std::nullopt;
    return Record(*definition);
}

void LocalInAppStore::ConfirmPurchase() {
    if (!PendingPurchase()) return;
    // Taking it off the sheet first makes a second Buy or Cancel return early, so one purchase
    // cannot be answered twice.
    pending_->onSheet = false;
    log_.Record("store.sheet.close", Json{{"product", pending_->name}, {"choice", "Buy"}});
    AnswerAsScripted();
}

void LocalInAppStore::CancelPurchase() {
    if (!PendingPurchase()) return;
    pending_->onSheet = false;
    log_.Record("store.sheet.close", Json{{"product", pending_->name}, {"choice", "Cancel"}});
    // A cancellation supplies its own outcome and leaves the scripted purchases in the queue for
    // later ones.
    ReplyScheduler::Send(*this, settings.purchaseLatency, [this] {
        Finish(PurchaseScript{StoreStatus::Cancelled, "The player cancelled the purchase", false});
    });
}

// The result points into products_, which a later successful initialization replaces. Look it up
// again after a delay, as Finish does by name, instead of keeping the pointer.
const ProductDefinition* LocalInAppStore::Find(std::string_view name) const {
    for (const ProductDefinition& product : products_) {
        // A product without an identifier in this store is not sold here.
        if (product.name == name && !product.StoreId(settings.store).empty()) return &product;
    }
    return nullptr;
}

// Ownership is worked out afresh from the owned set at each call; a product of any type other than
// non-consumable is reported as not owned.
StoreProduct LocalInAppStore::Record(const ProductDefinition& definition) const {
    StoreProduct record;
    record.definition = definition;
    record.owned = definition.type == ProductType::NonConsumable &&
                   owned_.contains(definition.StoreId(settings.store));
    return record;
}

bool LocalInAppStore::Online() const {
    return Device::Current().internetReachability != NetworkReachability::NotReachable;
}

void LocalInAppStore::AnswerAsScripted() {
    PurchaseScript outcome;
    // Scripts are used in order, one for each answer, and taken when the answer is scheduled. With
    // none left, the default PurchaseScript applies.
    if (!settings.purchases.empty()) {
        outcome = std::move(settings.purchases.front());
        settings.purchases.pop_front();
    }
    ReplyScheduler::Send(
        *this, settings.purchaseLatency,
        [this, outcome = std::move(outcome)]() mutable { Finish(std::move(outcome)); });
}

void LocalInAppStore::Finish(PurchaseScript outcome) {
    if (!pending_) return;
    // The pending purchase is moved out and cleared before its callback runs, so the callback can
    // start another purchase without being refused as one in progress.
    Pending pending = std::move(*pending_);
    pending_.reset();
    const ProductDefinition* definition = Find(pending.name);
    if (definition == nullptr) return;
    // A scripted success turns into a failure if the network has gone by now; cancelled and failed
    // outcomes keep their own status and message.
    if (outcome.status == StoreStatus::Success && !Online()) {
        outcome = PurchaseScript{StoreStatus::Failed, kOfflineMessage, false};
    }
    // A script may report success with its owned flag off; the purchase then succeeds without
    // being added to the owned set or saved.
    if (outcome.status == StoreStatus::Success && definition->type == ProductType::NonConsumable &&
        outcome.owned) {
        owned_.insert(definition->StoreId(settings.store));
        WriteOwned();
    }
    // Built after the insertion above, so a product bought just now is already marked as owned in
    // the log and in the callback.
    const StoreProduct record = Record(*definition);
    log_.Record("store.purchase_result", Json{{"product", definition->name},
                                              {"status", StoreStatusName(outcome.status)},
                                              {"message", outcome.message},
                                              {"owned", record.owned}});
    if (pending.done) pending.done(outcome.status, outcome.message, record);
}

void LocalInAppStore::ReadOwned() {
    owned_.clear();
    const Files::Path path = Files::DataFolder() / kOwnedFile;
    // No file is the normal state before the first saved purchase and means that nothing is owned.
    if (!Files::Exists(path)) return;
    const std::optional<std::string> text = Files::ReadAllText(path);
    // Parsing with exceptions turned off yields a discarded value for malformed text. That value
    // is not an object, so it fails the check below just like a file that could not be read.
    const Json root = text ? Json::parse(*text, nullptr, false) : Json();
    const auto list = root.is_object() ? root.find("owned") : root.end();
    bool sound = list != root.end() && list->is_array() && !TooDeep(root, kOwnedFileDepth);
    if (sound) {
        // One entry that is not a string rejects the whole file, because converting it to a string
        // further down would throw.
        for (const Json& id : *list) sound = sound && id.is_string();
    }
    if (!sound) {
        Files::Path aside = path;
        aside += ".unreadable";
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        // Set when the rename fails and the bad file is still in place. WriteOwned then refuses to
        // overwrite it, so its contents remain available for inspection.
        ownedFileStuck_ = static_cast<bool>(error);
        Debug::LogError("The store's record of owned products " + path.string() +
                        " cannot be read (it needs {\"owned\": [store ids]}); " +
                        (error ? "it is left in place" : "it is kept as " + aside.string()) +
                        " and this install owns nothing until a purchase");
        return;
    }
    for (const Json& id : *list) owned_.insert(id.get<std::string>());
}

void LocalInAppStore::WriteOwned() const {
    const Files::Path path = Files::DataFolder() / kOwnedFile;
    if (ownedFileStuck_) {
        Debug::LogError("The store leaves the unreadable " + path.string() +
                        " alone; this purchase is not remembered after a restart");
        return;
    }
    Json list = Json::array();
    for (const std::string& id : owned_) list.push_back(id);
    // The whole set is written each time, for example {"owned":["a","b"]}, in the shape ReadOwned
    // expects. A failed write is logged and does not undo the purchase in memory.
    if (!Files::WriteAllText(path, Json{{"owned", std::move(list)}}.dump() + "\n")) {
        Debug::LogError("The store could not write " + path.string() +
                        "; the purchase stands, but a later start may not see it owned");
    }
}

}  // namespace engine
