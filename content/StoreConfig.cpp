/*
 * Turns the store asset into product definitions, one entry at a time, and checks fields as they
 * are read. Load and Parse share one reader, so a file and a text are held to the same rules. The
 * products keep the asset's order.
 */
#include "content/StoreConfig.h"

#include <string>

#include "engine/json/JsonAsset.h"

namespace {

std::string Text(const engine::AssetNode& node) {
    std::string text = node.String();
    if (text.empty()) node.Fail("must not be empty");
    return text;
}

engine::ProductDefinition ReadProduct(const engine::AssetNode& item) {
    item.ExpectObject({"name", "type", "storeIds", "price", "currency", "priceText"});
    engine::ProductDefinition product;
    product.name = Text(item["name"]);
    const engine::AssetNode type = item["type"];
    const auto parsed = engine::ProductTypeFromName(type.String());
    // The dereference below relies on Fail not returning, since an unknown type name leaves no
    // value to take.
    if (!parsed) type.Fail("is neither \"Consumable\" nor \"NonConsumable\"");
    product.type = *parsed;
    const engine::AssetNode ids = item["storeIds"];
    for (const auto& [store, id] : ids.Members()) product.storeIds[store] = Text(id);
    // One store is enough; the store names themselves are not checked here.
    if (product.storeIds.empty()) ids.Fail("needs an object of store names to identifiers");
    const engine::AssetNode price = item["price"];
    product.price = price.Number();
    if (product.price < 0) price.Fail("must be 0 or more");
    product.isoCurrencyCode = Text(item["currency"]);
    // The display text is not derived from the price: a change to one in the asset needs the other
    // changed too.
    product.localizedPriceString = Text(item["priceText"]);
    return product;
}

StoreConfig Read(const engine::AssetNode& root) {
    root.ExpectObject({"products"});
    StoreConfig config;
    for (const engine::AssetNode& item : root["products"].Items()) {
        engine::ProductDefinition product = ReadProduct(item);
        // Only the products kept so far are compared, so the second of two equal names is the one
        // reported.
        for (const auto& known : config.products) {
            if (known.name == product.name) item["name"].Fail("repeats " + product.name);
        }
        config.products.push_back(std::move(product));
    }
    return config;
}

}  // namespace

std::optional<StoreConfig> StoreConfig::Load(const std::filesystem::path& file) {
    return engine::JsonAsset::LoadFile(file, "Store configuration", Read);
}

std::optional<StoreConfig> StoreConfig::Parse(std::string_view json, std::string_view origin) {
    return engine::JsonAsset::LoadText(json, origin, "Store configuration", Read);
}
