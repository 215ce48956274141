/*
 * Checks how the store's product list is loaded from a JSON file, using the content pack's own
 * file, a table of faulty texts and one good product. A faulty text makes Load give a false result
 * and log an error that names the file and the place inside it. Since Load takes a path, the test
 * texts are written in turn to one file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentPack.h"
#include "content/StoreConfig.h"
#include "economy/ShopProductNames.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(StoreConfigTest, ThePackSellsEveryCatalogueProductOnBothStores) {
    const auto config = StoreConfig::Load(ContentPack::DefaultDataDir() / "store.json");
    ASSERT_TRUE(config);
    // Adding or removing a product in the pack's store.json means changing this count too.
    ASSERT_EQ(config->products.size(), 8u);
    for (const auto& product : config->products) {
        SCOPED_TRACE(product.name);
        // A name in the file must also be one that the code can convert to a shop product.
        EXPECT_TRUE(ShopProductNamesFromString(product.name));
        EXPECT_FALSE(product.StoreId("GooglePlay").empty());
        EXPECT_FALSE(product.StoreId("AppStore").empty());
        // Comparing two bools checks both directions: KRV_Starter must be non-consumable, and no
        // other product may be.
        EXPECT_EQ(product.type == engine::ProductType::NonConsumable,
                  product.name == "KRV_Starter");
    }
}

// A product written once, with one setting replaced or added ("" leaves it as it is).
std::string StoreText(const std::string& second = "") {
    const std::string product =
        R"({"name":"A","type":"Consumable","storeIds":{"GooglePlay":"a"},"price":1,)"
        R"("currency":"USD","priceText":"$1"})";
    // Without an argument the list holds only A; with one, the given text follows a comma and
    // becomes products[1], the place named in the expected problems. It must be a complete JSON
    // object.
    return R"({"products":[)" + product + (second.empty() ? "" : "," + second) + "]}";
}

TEST(StoreConfigTest, ProblemsAreNamedByTheFileAndTheirPlaceInIt) {
    struct Case {
        std::string text;
        const char* problem;
    };
    // The unfinished text {"products":[ has 13 characters, so its error is at column 14. The last
    // case differs from A in its store identifier but not its name, which shows that the name
    // alone makes a repeat.
    const Case cases[] = {
        {"[]", "root: expected an object"},
        {R"({"products":[)", "not valid JSON at line 1, column 14"},
        {R"({"products":[{"name":"A","type":"Owned","storeIds":{"GooglePlay":"a"},"price":1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].type: is neither \"Consumable\" nor \"NonConsumable\""},
        {R"({"products":[{"name":"A","type":"Consumable","storeIds":{"GooglePlay":7},"price":1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].storeIds.GooglePlay: expected a string"},
        {R"({"products":[{"name":"A","type":"Consumable","storeIds":{},"price":1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].storeIds: needs an object of store names to identifiers"},
        {R"({"products":[{"name":"A","type":"Consumable","storeIds":{"GooglePlay":"a"},"price":-1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].price: must be 0 or more"},
        {StoreText(R"({"name":"B","type":"Consumable","storeIds":{"GooglePlay":"b"},"price":1,)"
                   R"("currency":"USD","priceText":"$1","colour":"red"})"),
         "products[1]: unknown key 'colour'"},
        {StoreText(R"({"name":"B","type":"Consumable","storeIds":{"GooglePlay":"b"},"price":1,)"
                   R"("currency":"USD"})"),
         "products[1].priceText: missing"},
        {StoreText(R"({"name":"A","type":"Consumable","storeIds":{"GooglePlay":"b"},"price":1,)"
                   R"("currency":"USD","priceText":""})"),
         "products[1].priceText: must not be empty"},
        {StoreText(R"({"name":"A","type":"Consumable","storeIds":{"GooglePlay":"b"},"price":1,)"
                   R"("currency":"USD","priceText":"$1"})"),
         "products[1].name: repeats A"},
    };
    testing_support::TempFolder folder;
    const auto file = folder / "store.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Each round overwrites the same file, so a failed write has to end the test; otherwise
        // Load would be judged on the previous case's text.
        ASSERT_TRUE(engine::Files::WriteAllText(file, c.text));
        engine::LogCapture log;
        EXPECT_FALSE(StoreConfig::Load(file));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Store configuration " + file.string() + ": " + c.problem));
    }
    // The path that has just failed for every faulty text now loads, which ties those failures to
    // the content and not to the file's name or location.
    ASSERT_TRUE(engine::Files::WriteAllText(file, StoreText()));
    const auto one = StoreConfig::Load(file);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->products.size(), 1u);
    EXPECT_EQ(one->products[0].StoreId("GooglePlay"), "a");
    // The file's priceText arrives as localizedPriceString.
    EXPECT_EQ(one->products[0].localizedPriceString, "$1");
}

}  // namespace
