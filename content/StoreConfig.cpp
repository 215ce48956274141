#include "content/StoreConfig.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"

namespace {

using Json = nlohmann::json;

// Collects the problems of one file, each with its place in it.
class Problems {
public:
    explicit Problems(std::string file) : file_(std::move(file)) {}
    void Add(const std::string& where, const std::string& what) {
        engine::Debug::LogError("Content error: " + file_ + ": " + where + ": " + what);
        ok_ = false;
    }
    bool Ok() const { return ok_; }

private:
    std::string file_;
    bool ok_ = true;
};

const std::set<std::string, std::less<>> kKeys = {"name",  "type",     "storeIds",
                                                  "price", "currency", "priceText"};

std::string Text(const Json& entry, const char* key, const std::string& where, Problems& problems) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get<std::string>().empty()) {
        problems.Add(where + "." + key, "needs a text");
        return {};
    }
    return found->get<std::string>();
}

void ReadProduct(const Json& entry, const std::string& where, StoreConfig& config,
                 Problems& problems) {
    if (!entry.is_object()) {
        problems.Add(where, "is not an object");
        return;
    }
    for (const auto& [key, value] : entry.items()) {
        if (!kKeys.contains(key)) problems.Add(where + "." + key, "is not a product setting");
    }
    engine::ProductDefinition product;
    product.name = Text(entry, "name", where, problems);
    const auto type = engine::ProductTypeFromName(Text(entry, "type", where, problems));
    if (!type) {
        problems.Add(where + ".type", "is neither \"Consumable\" nor \"NonConsumable\"");
    } else {
        product.type = *type;
    }
    const auto ids = entry.find("storeIds");
    if (ids == entry.end() || !ids->is_object() || ids->empty()) {
        problems.Add(where + ".storeIds", "needs an object of store names to identifiers");
    } else {
        for (const auto& [store, id] : ids->items()) {
            if (!id.is_string() || id.get<std::string>().empty()) {
                problems.Add(where + ".storeIds." + store, "needs a text");
            } else {
                product.storeIds[store] = id.get<std::string>();
            }
        }
    }
    const auto price = entry.find("price");
    if (price == entry.end() || !price->is_number() || price->get<double>() < 0) {
        problems.Add(where + ".price", "needs a number of 0 or more");
    } else {
        product.price = price->get<double>();
    }
    product.isoCurrencyCode = Text(entry, "currency", where, problems);
    product.localizedPriceString = Text(entry, "priceText", where, problems);
    for (const auto& known : config.products) {
        if (known.name == product.name) problems.Add(where + ".name", "repeats " + product.name);
    }
    config.products.push_back(std::move(product));
}

}  // namespace

std::optional<StoreConfig> StoreConfig::Load(const std::filesystem::path& file) {
    Problems problems(file.string());
    const auto text = engine::Files::ReadAllText(file);
    const Json root = text ? Json::parse(*text, nullptr, false) : Json();
    const auto list = root.is_object() ? root.find("products") : root.end();
    if (list == root.end() || !list->is_array()) {
        problems.Add("products", "the file needs an object with an array \"products\"");
        return std::nullopt;
    }
    StoreConfig config;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ReadProduct((*list)[i], "products[" + std::to_string(i) + "]", config, problems);
    }
    if (!problems.Ok()) return std::nullopt;
    return config;
}
