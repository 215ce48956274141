/*
 * Loads scenes through a catalogue that mixes registered builders with a source asked by name,
 * then checks that language names convert both ways. The source looks into a list the test fills
 * after handing the catalogue over, so names must be resolved at lookup time. Loads are
 * asynchronous: the test steps the engine until isDone and only then reads failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

namespace {

using engine::SceneCatalogue;

// Scenes whose names come from data read after the catalogue went to the engine.
TEST(SceneCatalogueTest, ASourceServesNamesWithoutARegisteredBuilder) {
    std::vector<std::string> dataScenes;
    SceneCatalogue catalogue;
    catalogue.Register("Boot", [] { engine::GameObject::Create("Booted"); });
    catalogue.SetSource([&dataScenes](std::string_view name) -> SceneCatalogue::Builder {
        for (const std::string& known : dataScenes) {
            // The name is copied into the builder, which therefore does not depend on the list
            // once returned.
            if (known == name) return [known] { engine::GameObject::Create("Page " + known); };
        }
        // An empty builder tells the catalogue that the source does not know the name.
        return {};
    });
    testing_support::TestEngine engine(std::move(catalogue));
    dataScenes = {"Chapter1", "Boot"};  // read later; a registered builder still wins

    EXPECT_TRUE(engine->Scenes().Has("Chapter1"));
    EXPECT_FALSE(engine->Scenes().Has("Chapter2"));
    ASSERT_TRUE(engine->Boot("Boot"));
    EXPECT_NE(engine->FindGameObject("Booted"), nullptr);

    auto load = engine->Scenes().LoadSceneAsync("Chapter1");
    // The limit of 10 turns a load that never finishes into a test failure instead of a hang.
    ASSERT_TRUE(engine.RunUntil([&] { return load->isDone; }, 10));
    EXPECT_FALSE(load->failed);
    EXPECT_NE(engine->FindGameObject("Page Chapter1"), nullptr);

    engine::LogCapture log;
    auto missing = engine->Scenes().LoadSceneAsync("Chapter2");
    ASSERT_TRUE(engine.RunUntil([&] { return missing->isDone; }, 10));
    EXPECT_TRUE(missing->failed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Chapter2' is not in the scene catalogue"));
    EXPECT_NE(engine->FindGameObject("Page Chapter1"), nullptr) << "a failed load unloads nothing";
}

TEST(SystemLanguageNameTest, MemberNamesReadBackAndOtherTextsNameNothing) {
    // Relies on Unknown being the last enumerator and on the values running from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<engine::SystemLanguage>(i);
        EXPECT_EQ(engine::SystemLanguageFromName(engine::SystemLanguageName(language)), language);
    }
    EXPECT_EQ(engine::SystemLanguageName(engine::SystemLanguage::ChineseSimplified),
              "ChineseSimplified");
    // Matching is exact: wrong case, a display form, empty text and a trailing space are each
    // refused.
    for (const char* text : {"thai", "Chinese (Simplified)", "", "Thai "}) {
        EXPECT_FALSE(engine::SystemLanguageFromName(text)) << text;
    }
}

}  // namespace
