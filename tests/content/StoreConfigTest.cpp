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
    ASSERT_EQ(config->products.size(), 8u);
    for (const auto& product : config->products) {
        SCOPED_TRACE(product.name);
        EXPECT_TRUE(ShopProductNamesFromString(product.name));
        EXPECT_FALSE(product.StoreId("GooglePlay").empty());
        EXPECT_FALSE(product.StoreId("AppStore").empty());
        EXPECT_EQ(product.type == engine::ProductType::NonConsumable,
                  product.name == "KRV_Starter");
    }
}

TEST(StoreConfigTest, ProblemsAreNamedByTheirPlaceInTheFile) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"[]", "products: the file needs an object with an array \"products\""},
        {R"({"products":[{"name":"A","type":"Owned","storeIds":{"GooglePlay":"a"},"price":1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].type: is neither"},
        {R"({"products":[{"name":"A","type":"Consumable","storeIds":{"GooglePlay":7},"price":1,)"
         R"("currency":"USD","priceText":"$1"}]})",
         "products[0].storeIds.GooglePlay: needs a text"},
        {R"({"products":[{"name":"A","type":"Consumable","storeIds":{"GooglePlay":"a"},"price":-1,)"
         R"("currency":"USD","priceText":"$1","colour":"red"}]})",
         "products[0].colour: is not a product setting"},
    };
    testing_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "store.json", c.text));
        engine::LogCapture log;
        EXPECT_FALSE(StoreConfig::Load(folder / "store.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 (folder / "store.json").string() + ": " + c.problem));
    }
}

}  // namespace
