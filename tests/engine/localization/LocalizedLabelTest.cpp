/*
 * Checks how a label component fills the text component beside it from the localization table.
 * Each test creates a labelled object, steps frames, and changes the language, the table, the text
 * or the object's active state in between. The table is shared static state, loaded anew for each
 * test by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/localization/LocalizedLabel.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace {

using engine::LocalizationTable;

constexpr const char* kTable = R"({
  "languages": [{"name": "English", "code": "en"}, {"name": "Thai", "code": "th"}],
  "terms": {
    "Heroine": {"English": "Lirae", "Thai": "ลิเร"},
    "Hello": {"English": "Hello, {Heroine}. {Unknown} stays.", "Thai": "สวัสดี {Heroine}"},
    "Counter": {"English": "Gems", "Thai": "เพชร"}
  }
})";

class LocalizedLabelTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the table is
    // loaded.
    LocalizedLabelTest() { EXPECT_TRUE(LocalizationTable::LoadText(kTable, "test")); }

    // The text starts out as the term itself, which is why a term the table lacks stays readable
    // as a plain caption. The term is set before the first Step, so the label's first update
    // already sees it.
    engine::Text* Label(const char* term) {
        auto* object = engine::GameObject::Create(term);
        auto* text = object->AddComponent<engine::Text>(term);
        object->AddComponent<engine::LocalizedLabel>()->term = term;
        return text;
    }

    testing_support::TestEngine engine;
};

TEST_F(LocalizedLabelTest, ShowsTheTermWithNamesInTheCurrentLanguageAndFollowsItsChanges) {
    engine::Text* hello = Label("Hello");
    engine::Text* untranslated = Label("Plain caption");
    engine.Step();
    EXPECT_EQ(hello->text, "Hello, Lirae. {Unknown} stays.");
    EXPECT_EQ(untranslated->text, "Plain caption");
    LocalizationTable::SetCurrentLanguage("Thai");
    engine.Step();
    EXPECT_EQ(hello->text, "สวัสดี ลิเร");
}

// A label compares the table's revision once a frame: a table loaded again, long after the
// label was shown, still reaches it on the next frame.
TEST_F(LocalizedLabelTest, ATableLoadedAgainLongAfterwardsIsShownOnTheNextFrame) {
    engine::Text* counter = Label("Counter");
    engine.Step(600);
    EXPECT_EQ(counter->text, "Gems");
    ASSERT_TRUE(LocalizationTable::LoadText(
        R"({"languages": [{"name": "English"}], "terms": {"Counter": {"English": "Jewels"}}})",
        "again"));
    // Loading alone changes no label; the new words arrive with the step below.
    EXPECT_EQ(counter->text, "Gems");
    engine.Step();
    EXPECT_EQ(counter->text, "Jewels");
}

TEST_F(LocalizedLabelTest, ALabelTheGameWritesIsLeftToTheGame) {
    engine::Text* counter = Label("Counter");
    engine.Step();
    EXPECT_EQ(counter->text, "Gems");
    // "12" is no longer what the label last wrote, so the language change must not overwrite it.
    counter->text = "12";
    LocalizationTable::SetCurrentLanguage("Thai");
    engine.Step(2);
    EXPECT_EQ(counter->text, "12");
}

// A label on a panel hidden from the start speaks the table's words as soon as the panel shows,
// before its first update.
TEST_F(LocalizedLabelTest, ALabelHiddenFromTheStartIsTranslatedWhenItIsShown) {
    engine::Text* hello = Label("Hello");
    hello->gameObject().SetActive(false);
    engine.Step();
    EXPECT_EQ(hello->text, "Hello");
    // No Step follows: showing the object has to translate the text by itself.
    hello->gameObject().SetActive(true);
    EXPECT_EQ(hello->text, "Hello, Lirae. {Unknown} stays.");
}

}  // namespace
