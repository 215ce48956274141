/*
 * Checks how story text and characters adapt to the language of the phone: ShowThaiFont picks the
 * font of a label, and LocalizeActorName replaces a character's shown name with the one in the
 * dialogue database. StartIn sets up the database, the language and the game manager that holds
 * the fonts; Label and Character then create objects, and their components act as the frames run.
 * The change is not immediate, so the number of steps before a check matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/ActorNameOverride.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "story/LocalizeActorName.h"
#include "story/ShowThaiFont.h"
#include "support/GameFixture.h"

namespace {

using engine::ActorNameOverride;
using engine::DialogueManager;
using engine::GameObject;
using engine::SystemLanguage;

// The default name of actor 1 is also the key she is found under. Actor 2 has no "en" entry, so
// English falls back to the default "Adrian".
constexpr const char* kActors = R"json({"actors": [
  {"id": 1, "name": {"default": "莉蕾", "en": "Lirae", "th": "ลิเร"}, "player": true},
  {"id": 2, "name": {"default": "Adrian", "th": "เอเดรียน"}}
]})json";

// The shell's game manager started on a phone in `language`, and the actors of a database.
class LocalizedActorTest : public testing_support::GameFixture {
protected:
    // Database and language are in place before the manager is created, and its fonts are assigned
    // before the first frame runs.
    void StartIn(SystemLanguage language) {
        DialogueManager::SetDatabase(
            engine::DialogueDatabaseLoader::LoadText(kActors, "actors.json").database);
        engine->DeviceInfo().systemLanguage = language;
        auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->thaiFont = thai;
        manager->allFont = general;
        engine.Step();
    }

    // A scene character with an actor-name override beside LocalizeActorName.
    ActorNameOverride* Character(const std::string& name, const std::string& persistentName = "") {
        // The override is filled in before LocalizeActorName is added. An empty persistentName
        // leaves the data name for that component to set.
        auto* object = GameObject::Create(name);
        auto* nameOverride = object->AddComponent<ActorNameOverride>();
        nameOverride->actorName = name;
        nameOverride->persistentDataName = persistentName;
        object->AddComponent<LocalizeActorName>();
        return nameOverride;
    }

    engine::Text* Label() {
        auto* label = GameObject::Create<engine::RectTransform>("Line", nullptr)
                          ->AddComponent<engine::Text>("text");
        // Starts with a font that is neither of the manager's two, so a later change can be seen.
        label->font = authored;
        label->gameObject().AddComponent<ShowThaiFont>();
        return label;
    }

    std::shared_ptr<const engine::Font> thai = engine::Font::Named("Thai");
    std::shared_ptr<const engine::Font> general = engine::Font::Named("General");
    std::shared_ptr<const engine::Font> authored = engine::Font::Named("Authored");
};

// Per phone language: the font of story text and the two displayed names.
struct LanguageCase {
    SystemLanguage language;
    const char* font;
    const char* heroine;
    const char* adrian;
};

// Joins the fixture with a test parameter, so one test body runs once for each language.
class PerLanguageTest : public LocalizedActorTest,
                        public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PerLanguageTest, StoryTextFontAndActorNamesFollowTheLanguage) {
    StartIn(GetParam().language);
    engine::Text* label = Label();
    ActorNameOverride* heroine = Character("Lirae");
    ActorNameOverride* adrian = Character("Adrian", "AdrianSave");
    EXPECT_EQ(label->font, authored) << "the font is set when the label starts";
    // Two frames, because the names change one frame after the components start.
    engine.Step(2);
    ASSERT_NE(label->font, nullptr);
    EXPECT_EQ(label->font->name, GetParam().font);
    EXPECT_EQ(heroine->actorName, GetParam().heroine);
    EXPECT_EQ(adrian->actorName, GetParam().adrian);
    EXPECT_EQ(adrian->persistentDataName, "AdrianSave") << "a set data name is kept";
}

// The lambda names each run after its language. The test library needs these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Languages, PerLanguageTest,
    ::testing::Values(LanguageCase{SystemLanguage::Thai, "Thai", "ลิเร", "เอเดรียน"},
                      LanguageCase{SystemLanguage::English, "General", "Lirae", "Adrian"},
                      // No German names: the database's default texts.
                      LanguageCase{SystemLanguage::German, "General", "莉蕾", "Adrian"},
                      LanguageCase{SystemLanguage::ChineseSimplified, "General", "莉蕾", "Adrian"}),
    [](const auto& info) { return std::string(engine::SystemLanguageName(info.param.language)); });

// StartIn is left out, so there is no manager to take a font from, and the second object has no
// text to put one on. Both components must get through a frame regardless.
TEST_F(LocalizedActorTest, WithoutAGameManagerOrALabelNothingChanges) {
    engine::Text* label = Label();
    auto* bare = GameObject::Create("NoLabel");
    bare->AddComponent<ShowThaiFont>();
    engine.Step();
    EXPECT_EQ(label->font, authored);
}

// The scene calls her "Lirae", but the database knows her as "莉蕾". The component looks her up
// under that key, shows the Thai name and keeps the key as the data name, so the data name does
// not vary with the language.
TEST_F(LocalizedActorTest, TheHeroineIsLookedUpUnderHerDatabaseKey) {
    StartIn(SystemLanguage::Thai);
    ActorNameOverride* heroine = Character("Lirae");
    engine.Step();
    EXPECT_EQ(heroine->actorName, "Lirae") << "the name changes one frame after the start";
    engine.Step();
    EXPECT_EQ(heroine->actorName, "ลิเร");
    EXPECT_EQ(heroine->persistentDataName, "莉蕾");
}

TEST_F(LocalizedActorTest, AnUnknownActorOrAMissingOverrideIsLoggedAndLeftAlone) {
    StartIn(SystemLanguage::English);
    engine::LogCapture log;
    ActorNameOverride* stranger = Character("Stranger");
    GameObject::Create("Alone")->AddComponent<LocalizeActorName>();
    engine.Step(2);
    EXPECT_EQ(stranger->actorName, "Stranger");
    // The empty data name is still filled in, here with the character's own name, even though the
    // lookup found no actor.
    EXPECT_EQ(stranger->persistentDataName, "Stranger");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no actor \"Stranger\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Alone: LocalizeActorName needs an actor-name override"));
}

}  // namespace
