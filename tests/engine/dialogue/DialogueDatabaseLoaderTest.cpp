/*
 * Feeds JSON texts to the loader and checks both outcomes: a database whose actors, defaults,
 * links and translations are resolved, or a null one with exact error texts. Broken single texts
 * run as a table through LoadText, with each row holding one fault so that exactly one error is
 * expected. Clashes between files go through LoadFiles with real files in a temporary directory,
 * and one test goes through DialogueManager to see that a failed load leaves the current database
 * in place. The last tests check language fallback and that the database stays readable after its
 * source text is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SampleConversation.h"
#include "engine/core/Debug.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogue/LocalizedText.h"
#include "support/TestEngine.h"

namespace {

using engine::DialogueDatabaseLoader;

// One row of the error table. The members are bare pointers that own nothing, so the JSON must be
// a literal or one of the namespace-scope strings below; the c_str() of a temporary would dangle
// by the time the test runs.
struct BadDatabase {
    const char* name;
    const char* json;
    // Every fragment must appear in one reported error.
    std::vector<const char*> fragments;
};

std::string Conversation(const char* entries) {
    return std::string(R"({"actors": [{"id": 1, "name": "Mira"}, {"id": 2, "name": "Lirae"}],
                          "conversations": [{"id": 4, "title": "Talk", "actor": 1,
                                             "entries": [)") +
           entries + "]}]}";
}

class LoadErrorTest : public ::testing::TestWithParam<BadDatabase> {};

// Loads one broken text under a made-up file name, which the loader uses just to label errors. A
// row passes when there is a single error, no database, and the same error in the log.
TEST_P(LoadErrorTest, IsReportedWithFileAndEntryAndGivesNoDatabase) {
    // Must exist before the load, since the errors are logged while LoadText runs.
    engine::LogCapture log;
    const BadDatabase& bad = GetParam();
    auto result = DialogueDatabaseLoader::LoadText(bad.json, "chapter3.json");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.database, nullptr);
    // Exactly one: a row whose fault sets off a second complaint fails here, so a new row needs
    // JSON that is otherwise valid.
    ASSERT_EQ(result.errors.size(), 1u) << result.errors.front();
    // The fragments are searched separately in the same error, so the wording between them is free
    // to change. BadCondition uses this to check the place and the reason without the text in the
    // middle.
    for (const char* fragment : bad.fragments) {
        EXPECT_NE(result.errors.front().find(fragment), std::string::npos)
            << result.errors.front() << " lacks " << fragment;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, result.errors.front()));
}

// Entry 0 does have a link, so the fault is the absent entry 9 and not a start entry without
// links.
const std::string kMissingLink = Conversation(R"({"id": 0, "text": "Hi", "links": [9]})");
// Entry 0 links to 5 so that the start is valid and the repeated id remains the one fault.
const std::string kDuplicateEntry =
    Conversation(R"({"id": 0, "text": "Hi", "links": [5]}, {"id": 5}, {"id": 5})");
// The cast made by Conversation holds actors 1 and 2, so 7 is unknown. The error names entry 3,
// where the actor is set, not entry 0, which links to it.
const std::string kUnknownActor = Conversation(R"({"id": 0, "links": [3]}, {"id": 3, "actor": 7})");
// The backslashes stand in a raw string, so they are JSON escapes: the condition compiler gets
// Variable["a"] == with nothing after the operator, hence "at the end" in the expected error.
const std::string kBadCondition = Conversation(
    R"({"id": 0, "links": [{"to": 1, "condition": "Variable[\"a\"] =="}]}, {"id": 1})");
// This start entry has no links either, yet the table expects the bad script as the sole error.
// The check on the start's links must therefore not add a second one here.
const std::string kBadScript = Conversation(R"({"id": 0, "script": "Variable[\"a\"] 2"})");
// The links of entry 2 are a string. It must be refused as a wrong type, not read as a link to 3.
const std::string kWrongType = Conversation(R"({"id": 0, "links": [2]}, {"id": 2, "links": "3"})");
// Has no conversations at all, so the clash of actors is reported without any. Both actors are in
// one file, and the error still says where the first one was, naming chapter3.json twice.
const std::string kDuplicateActor =
    R"({"actors": [{"id": 1, "name": "Mira"}, {"id": 1, "name": "Ana"}]})";
// Written out in full because Conversation would supply a default actor. Entry 0 names its own, so
// entry 1 is the one left with neither its own nor an inherited actor.
const std::string kNoActor = R"({"actors": [{"id": 1, "name": "Mira"}],
    "conversations": [{"id": 4, "title": "Talk", "entries": [{"id": 0, "actor": 1, "links": [1]},
                                                             {"id": 1, "text": "Hi"}]}]})";
const std::string kStartWithoutLinks = Conversation(R"({"id": 0, "text": "Hi"})");
// There is no entry 0, so the start is entry 3, the first listed and also the lowest id. One of
// its two links has a condition, which does not stop it counting as a link to itself.
const std::string kStartLinkingToItself =
    Conversation(R"({"id": 3, "text": "Hi", "links": [3, {"to": 3, "condition": "true"}]},
                    {"id": 4, "text": "unreachable"})");
// An ordinary literal, because \xe9 has to become a single byte. The l after it is no hex digit
// and so ends the escape. In UTF-8 that byte opens a three-byte sequence, which l cannot continue.
// The expected column 78 is 45 spaces of indentation, 12 characters of "entries": [ and the byte's
// place as 21st in this fragment; reindenting the raw string in Conversation changes it.
const std::string kInvalidUtf8 = Conversation("{\"id\": 0, \"text\": \"H\xe9llo\"}");

// The lambda turns each row's name into the test's name, so names must be unique and made of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadErrorTest,
    ::testing::Values(
        BadDatabase{"Malformed", R"({"actors": [{"id": 1,)", {"chapter3.json: malformed JSON"}},
        BadDatabase{"NotAnObject", "[1, 2]", {"chapter3.json: the file must hold a JSON object"}},
        BadDatabase{"MissingLinkTarget",
                    kMissingLink.c_str(),
                    {"chapter3.json: conversation 4 \"Talk\", entry 0: link to missing entry 9"}},
        BadDatabase{"DuplicateEntryId",
                    kDuplicateEntry.c_str(),
                    {"chapter3.json: conversation 4 \"Talk\", entry 5: duplicate entry id"}},
        BadDatabase{"UnknownActor",
                    kUnknownActor.c_str(),
                    {"chapter3.json: conversation 4 \"Talk\", entry 3: unknown actor 7"}},
        BadDatabase{"BadCondition",
                    kBadCondition.c_str(),
                    {"entry 0: bad condition on the link to 1", "at the end"}},
        BadDatabase{"BadScript", kBadScript.c_str(), {"entry 0: bad script: expected '='"}},
        BadDatabase{"WrongType", kWrongType.c_str(), {"entry 2: \"links\" must be an array"}},
        BadDatabase{"DuplicateActor",
                    kDuplicateActor.c_str(),
                    {"chapter3.json: actor 1: duplicate actor id (first in chapter3.json)"}},
        BadDatabase{"NoActor", kNoActor.c_str(), {"entry 1: has no actor"}},
        BadDatabase{"StartWithoutLinks",
                    kStartWithoutLinks.c_str(),
                    {"conversation 4 \"Talk\", entry 0: the start entry has no links"}},
        BadDatabase{"StartLinkingOnlyToItself",
                    kStartLinkingToItself.c_str(),
                    {"conversation 4 \"Talk\", entry 3: the start entry links only to itself"}},
        BadDatabase{
            "InvalidUtf8",
            kInvalidUtf8.c_str(),
            {"chapter3.json: malformed JSON: line 3, column 78: invalid UTF-8 in a string"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a directory of its own for input files, created before the body and deleted with
// its contents afterwards, also when an ASSERT ends the body early.
class TempFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture do not see
        // each other's files even though both write a cast.json.
        dir_ = std::filesystem::temp_directory_path() /
               ("dialogue_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const char* name, const std::string& text) {
        const auto path = dir_ / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the path is returned to the caller.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path dir_;
};

using MultiFileTest = TempFiles;

// The conversation in one file uses an actor defined in the other, so references have to be
// resolved over all the files together.
TEST_F(MultiFileTest, FilesShareActorsAndVariablesInOneDatabase) {
    const auto cast = Write("cast.json", R"({"actors": [{"id": 1, "name": "Mira"}],
                                             "variables": {"met": false}})");
    const auto chapter = Write("chapter.json", R"({"conversations": [{"id": 1, "title": "One",
        "actor": 1, "entries": [{"id": 0, "links": [1]}, {"id": 1, "text": "Hello"}]}],
        "variables": {"score": 3, "tiny": 1e-400}})");
    auto result = DialogueDatabaseLoader::LoadFiles({cast, chapter});
    ASSERT_TRUE(result) << result.errors.front();
    const auto& database = *result.database;
    ASSERT_NE(database.FindConversation("One"), nullptr);
    // Entry 0 names no actor and gets 1 from its conversation, whose actor comes from cast.json.
    EXPECT_EQ(database.FindConversation("One")->entries[0].actorId, 1);
    EXPECT_EQ(database.InitialVariables().Get("met"), engine::DialogueValue(false));
    EXPECT_EQ(database.InitialVariables().Get("score"), engine::DialogueValue(3));
    // Too small for a double: 0, as JSON readers say, not a broken file.
    EXPECT_EQ(database.InitialVariables().Get("tiny"), engine::DialogueValue(0.0));
}

// With the cast unreadable, the conversation and its 14 entries each lack actor 1, which makes 15
// errors of one kind. Three are listed (the conversation, entry 0, entry 1) and the other 12 are
// folded into a count, so the whole load gives 1 + 3 + 1 = 5 errors.
TEST_F(MultiFileTest, OneBrokenCastFileIsReportedOnceNotOnceALine) {
    engine::LogCapture log;
    const auto cast = Write("cast.json", R"({"actors": [{"id": 1, "name": "Mira"},)");
    std::string entries = R"({"id": 0, "links": [1]})";
    // Makes entries 1 to 12, each linking to the next. Entry 13 is added after the loop without
    // links, so no link dangles and the actor is the chapter's one fault.
    for (int id = 1; id <= 12; ++id) {
        entries += R"(, {"id": )" + std::to_string(id) + R"(, "text": "Line", "links": [)" +
                   std::to_string(id + 1) + "]}";
    }
    entries += R"(, {"id": 13, "text": "End"})";
    const auto chapter = Write("chapter.json", R"({"conversations": [{"id": 1, "title": "One",
        "actor": 1, "entries": [)" + entries + "]}]}");
    auto result = DialogueDatabaseLoader::LoadFiles({cast, chapter});
    EXPECT_FALSE(result);
    // The cast's own fault, the first three lines without their actor, and how many more.
    ASSERT_EQ(result.errors.size(), 5u);
    EXPECT_NE(result.errors[0].find(cast.string() + ": malformed JSON"), std::string::npos);
    EXPECT_EQ(result.errors[1], chapter.string() + ": conversation 1 \"One\": unknown actor 1");
    EXPECT_EQ(result.errors[3],
              chapter.string() + ": conversation 1 \"One\", entry 1: unknown actor 1");
    // The summary quotes the first error of its kind in full, so it can be understood without the
    // lines before it.
    EXPECT_EQ(result.errors[4], "... and 12 more like \"" + result.errors[1] + "\" (15 in all)");
    // The log holds the shortened list too, not all 15 errors.
    EXPECT_EQ(log.Entries().size(), 5u);
}

// Each clash is reported against the later file and names the earlier one, so the order of the
// paths passed to LoadFiles decides the texts.
TEST_F(MultiFileTest, ClashesAcrossFilesNameBothFilesAndMissingFilesAreErrors) {
    engine::LogCapture log;
    const auto a = Write("a.json", R"({"actors": [{"id": 1, "name": "Mira"}],
        "conversations": [{"id": 1, "title": "One", "actor": 1,
                           "entries": [{"id": 0, "links": [1]}, {"id": 1}]}]})");
    // The titles differ, so the shared id 1 is the clash. This file's variables still count after
    // its conversation is refused: the error for c.json names b.json as the first to define x.
    const auto b = Write("b.json", R"({"conversations": [{"id": 1, "title": "Two", "actor": 1,
        "entries": [{"id": 0, "links": [1]}, {"id": 1}]}], "variables": {"x": 1}})");
    const auto c = Write("c.json", R"({"variables": {"x": 2}})");
    // The unreadable path comes last and is reported beside the others, so one load shows every
    // problem in the list.
    auto result = DialogueDatabaseLoader::LoadFiles({a, b, c, dir_ / "absent.json"});
    EXPECT_FALSE(result);
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_EQ(result.errors[0], b.string() +
                                    ": conversation 1 \"Two\": duplicate conversation id "
                                    "(first in " +
                                    a.string() + ")");
    EXPECT_EQ(result.errors[1],
              c.string() + ": variable \"x\": defined twice (first in " + b.string() + ")");
    EXPECT_EQ(result.errors[2], (dir_ / "absent.json").string() + ": cannot be read");
}

// A failed load must leave the manager as it was: the same database, still able to start a
// conversation.
TEST_F(MultiFileTest, TheManagerKeepsItsDatabaseWhenANewOneFailsToLoad) {
    // A local named engine does not disturb engine:: below it, because a name before :: is looked
    // up among namespaces and types, not variables.
    testing_support::TestEngine engine;
    engine::LogCapture log;
    const auto good = Write("good.json", dialogue_test::kInterview);
    const auto bad = Write("bad.json", R"({"conversations": [{"id": 9, "title": "Nine",)");
    ASSERT_TRUE(engine::DialogueManager::LoadDatabase({good}));
    // Taken before the failing load, so the comparison below shows that the database was kept and
    // not merely replaced by an equal one.
    const auto loaded = engine::DialogueManager::Database();
    EXPECT_FALSE(engine::DialogueManager::LoadDatabase({bad}));
    EXPECT_EQ(engine::DialogueManager::Database(), loaded);
    EXPECT_TRUE(engine::DialogueManager::StartConversation("Interview"));
}

// Reads the sample interview, whose conversation has actor 2 (Mira) and conversant 1 (the player),
// and checks what its entries get when they leave something out.
TEST(DialogueDatabaseTest, DefaultsComeFromTheConversationAndTheActor) {
    auto database = dialogue_test::LoadInterview();
    ASSERT_NE(database, nullptr);
    const auto& interview = *database->FindConversation("Interview");
    const auto* npcLine = interview.FindEntry(1);
    const auto* answer = interview.FindEntry(2);
    // Entry 1 names nobody, so both sides come from the conversation: 2 speaks to 1. It is no
    // player line because actor 2 is not marked as a player.
    EXPECT_EQ(npcLine->actorId, 2);
    EXPECT_EQ(npcLine->conversantId, 1);
    EXPECT_FALSE(npcLine->isPlayer);
    // Entry 2 names actor 1 but no conversant. Taking the conversation's conversant would have
    // actor 1 talk to itself, so it gets the other side, 2.
    EXPECT_EQ(answer->conversantId, 2);
    EXPECT_TRUE(answer->isPlayer);
    ASSERT_EQ(npcLine->links.size(), 3u);
    // A link points at the entry object itself, so the two addresses are equal. This third link is
    // the one with a condition, which is resolved like the plain ones.
    EXPECT_EQ(npcLine->links[2].destination, interview.FindEntry(4));
    const auto* gem = interview.FindEntry(3);
    ASSERT_EQ(gem->fields.size(), 2u);
    EXPECT_EQ(gem->fields[0].title, "ButtonColor");
    EXPECT_EQ(gem->fields[1].value, "10");
    // The menu text is a plain string without translations, so Thai gets the default.
    EXPECT_EQ(gem->MenuLabel("th"), "I got lost.");
    // Position 0 is a real position, the first fixed button, and must not be taken for an unset
    // one.
    EXPECT_EQ(interview.FindEntry(4)->buttonPosition, 0);
    // This event is written as a bare string in the JSON, where entry 5 uses an object; the string
    // becomes the name.
    EXPECT_EQ(interview.FindEntry(7)->events[0].name, "InterviewOver");
    // Actors are found by their default name, here the Chinese one, not by a translation such as
    // "Lirae".
    EXPECT_EQ(database->FindActor("莉蕾")->id, 1);
}

// Lookup tries the exact tag, then the language before the hyphen, then the default.
TEST(LocalizedTextTest, FallsBackToTheBaseLanguageThenTheDefault) {
    const engine::Translation translations[] = {{"pt", "Olá"}, {"zh-Hans", "你好"}};
    const engine::LocalizedText text("Hello", translations);
    EXPECT_EQ(text.Get("pt"), "Olá");
    EXPECT_EQ(text.Get("pt-BR"), "Olá");
    EXPECT_EQ(text.Get("zh-Hans"), "你好");
    // zh-Hant shortens to zh, which has no text. The sibling zh-Hans must not stand in for it, so
    // the default is used.
    EXPECT_EQ(text.Get("zh-Hant"), "Hello");
    EXPECT_EQ(text.Get("th"), "Hello");
    EXPECT_EQ(text.Get(""), "Hello");
    EXPECT_TRUE(text.Has("pt"));
    EXPECT_FALSE(text.Has("th"));
}

// The JSON repeats keys on purpose. The last value of a key wins, and an empty last value removes
// the language: "fr" goes from "Salut" to nothing and falls back to "Hi".
TEST(LocalizedTextTest, ARepeatedLanguageKeepsItsLastTextAndAnEmptyOneIsMissing) {
    auto result = DialogueDatabaseLoader::LoadText(
        Conversation(R"({"id": 0, "links": [1]},
                        {"id": 1, "text": {"default": "Hello", "pt": "Olá", "th": "", "fr": "Salut",
                                           "fr": "", "pt": "Oi", "default": "Hi"},
                         "menuText": {"th": ""}})"),
        "texts.json");
    ASSERT_TRUE(result) << result.errors.front();
    const engine::DialogueEntry& entry = *result.database->FindConversation(4)->FindEntry(1);
    EXPECT_EQ(entry.text.Default(), "Hi");
    EXPECT_EQ(entry.text.Get("pt"), "Oi");
    EXPECT_FALSE(entry.text.Has("th"));
    EXPECT_FALSE(entry.text.Has("fr"));
    EXPECT_EQ(entry.text.Get("fr"), "Hi");
    // A menu text of only empty translations is none: the label is the text.
    EXPECT_TRUE(entry.menuText.Empty());
    EXPECT_EQ(entry.MenuLabel("pt"), "Oi");
}

// The database views the texts of what it read: they must outlive the text handed to the
// loader, escapes decoded.
TEST(DialogueDatabaseTest, ItsTextsOutliveTheTextItWasReadFrom) {
    // Kept on the heap so that the test can destroy it while the database lives on. The long texts
    // would not fit a string's small internal buffer in the common libraries, so a copy that is
    // moved or freed too early shows up.
    auto json = std::make_unique<std::string>(R"({
      "actors": [{"id": 1, "name": {"default": "Mira the \"First\"", "th": "มิรา"},
                  "fields": [{"title": "Title of the actor", "value": {"default": "Head of the office", "th": "หัวหน้า"}}]},
                 {"id": 2, "name": "Lirae"}],
      "conversations": [{"id": 4, "title": "Talk", "actor": 1, "conversant": 2, "entries": [
        {"id": 0, "links": [1]},
        {"id": 1, "text": {"default": "A line long enough for the heap", "th": "บรรทัดหนึ่งของเรื่อง"},
         "fields": [{"title": "A title long enough for the heap", "value": 12345678901234567890},
                    {"title": "ShowGem", "value": "a value \u00e9 long enough"}],
         "links": [2]},
        {"id": 2, "actor": 2, "text": "An answer long enough for the heap", "menuText": "The menu's label, long"}]}]})");
    auto result = DialogueDatabaseLoader::LoadText(*json, "kept.json");
    // Overwritten before it is freed, because freed memory often keeps its old contents. A view
    // into this text would now read x's and fail the comparisons below.
    std::fill(json->begin(), json->end(), 'x');
    json.reset();
    ASSERT_TRUE(result) << result.errors.front();
    const engine::DialogueDatabase& database = *result.database;
    const engine::Actor& mira = *database.FindActor(1);
    // The decoded name is shorter than its JSON form, since each \" becomes one character, so the
    // decoded text needs storage of its own.
    EXPECT_EQ(mira.Key(), "Mira the \"First\"");
    // Lookup by name must still work too, as its keys could also be views of the source.
    EXPECT_EQ(database.FindActor("Mira the \"First\""), &mira);
    EXPECT_EQ(mira.name.Get("th"), "มิรา");
    ASSERT_EQ(mira.fields.size(), 1u);
    EXPECT_EQ(mira.fields[0].title, "Title of the actor");
    EXPECT_EQ(mira.FindField("Title of the actor")->Get("th"), "หัวหน้า");
    EXPECT_EQ(mira.fields[0].value.Default(), "Head of the office");
    const engine::Conversation& talk = *database.FindConversation("Talk");
    const engine::DialogueEntry& line = *talk.FindEntry(1);
    EXPECT_EQ(line.text.Default(), "A line long enough for the heap");
    EXPECT_EQ(line.text.Get("th"), "บรรทัดหนึ่งของเรื่อง");
    ASSERT_EQ(line.fields.size(), 2u);
    EXPECT_EQ(line.fields[0].title, "A title long enough for the heap");
    // The value is above the largest signed 64-bit integer (9223372036854775807), and a double
    // would round it. The field keeps the digits as they were written.
    EXPECT_EQ(line.fields[0].value, "12345678901234567890");
    EXPECT_EQ(engine::FindField(line.fields, "ShowGem")->value, "a value é long enough");
    EXPECT_EQ(talk.FindEntry(2)->text.Get("th"), "An answer long enough for the heap");
    EXPECT_EQ(talk.FindEntry(2)->MenuLabel(""), "The menu's label, long");
}

}  // namespace
