#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/localization/LocalizationTable.h"
#include "support/TestEngine.h"

namespace {

using engine::LocalizationTable;

// Terms out of order, a term written twice (its languages gather, the later text of a language
// wins), a language written twice within a term, one term only in the second language, names
// that share a beginning.
constexpr const char* kTable = R"({
  "languages": [{"name": "English"}, {"name": "French"}, {"name": "Thai", "enabled": false}],
  "terms": {
    "Shop": {"English": "Shop", "French": "Boutique"},
    "Back": {"English": "Back", "Thai": "กลับ"},
    "Shop": {"French": "Magasin", "Thai": "ร้านค้า"},
    "Twice": {"English": "first", "English": "second"},
    "OnlyFrench": {"French": "Seulement"},
    "Sho": {"English": "prefix"},
    "Empty": {}
  }
})";

TEST(LocalizationTableTest, FindsEachTermInTheCurrentLanguageElseTheFirst) {
    testing_support::TestEngine engine;
    ASSERT_TRUE(LocalizationTable::LoadText(kTable, "test"));
    struct Case {
        const char* language;
        const char* term;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"English", "Shop", "Shop"},
        {"French", "Shop", "Magasin"},
        {"English", "Sho", "prefix"},
        {"English", "Shopping", std::nullopt},
        {"English", "Twice", "second"},
        {"French", "Back", "Back"},
        {"English", "OnlyFrench", std::nullopt},
        {"French", "OnlyFrench", "Seulement"},
        {"English", "Empty", std::nullopt},
        {"English", "", std::nullopt},
    };
    for (const Case& c : cases) {
        LocalizationTable::SetCurrentLanguage(c.language);
        EXPECT_EQ(LocalizationTable::GetTranslation(c.term), c.text) << c.language << " " << c.term;
    }
    // A language that is not enabled is never current: the table stays in French.
    LocalizationTable::SetCurrentLanguage("French");
    LocalizationTable::SetCurrentLanguage("Thai");
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), "French");
    EXPECT_EQ(LocalizationTable::Localize("Back"), "Back");
}

TEST(LocalizationTableTest, AMalformedTableLeavesTheOneInUse) {
    testing_support::TestEngine engine;
    ASSERT_TRUE(LocalizationTable::LoadText(kTable, "test"));
    LocalizationTable::SetCurrentLanguage("French");
    const int revision = LocalizationTable::Revision();
    EXPECT_FALSE(LocalizationTable::LoadText(
        R"({"languages": [{"name": "English"}], "terms": {"Shop": {"English": 3}}})", "bad"));
    EXPECT_EQ(LocalizationTable::Revision(), revision);
    EXPECT_EQ(LocalizationTable::GetTranslation("Shop"), "Magasin");
    engine::LocalizationTable::ResetStatics();
    EXPECT_EQ(LocalizationTable::GetTranslation("Shop"), std::nullopt);
    EXPECT_TRUE(LocalizationTable::Languages().empty());
}

}  // namespace
