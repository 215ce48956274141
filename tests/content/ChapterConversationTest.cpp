/*
 * Checks the dialogue that a loaded content pack installs, walking each chapter's conversation as
 * a graph instead of playing it. WalkConversation only gathers facts into a Walk; the chapter test
 * then holds them against the rules that a chapter's conversation has to meet. The tests of broken
 * data work on their own copy of the sample folder and change its files before calling Load. Pages
 * and dialogue are read from the pack after a Load that succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogue/Field.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Conversation;
using engine::DialogueEntry;

// What one conversation offers, found by walking it from its start.
struct Walk {
    // Entry ids; the set also serves as the walk's record of visited entries.
    std::set<int> reached;
    std::vector<std::string> endEvents;  // scene events of the entries that end it
    std::vector<std::string> deadEnds;   // entries that end it without ending the chapter
    int menus = 0;
    // Stays true when there is no menu at all, so a caller has to check the menu count as well.
    bool everyMenuHasEachKind = true;
    bool rejoins = false;
    bool everyLineHasThai = true;
};

// Tells only that the field is present; its value is not looked at.
bool Priced(const DialogueEntry& entry, const char* title) {
    return engine::FindField(entry.fields, title) != nullptr;
}

// Depth-first over an explicit stack. No condition is evaluated, so each link counts as one the
// player could take.
Walk WalkConversation(const Conversation& conversation) {
    Walk walk;
    std::vector<const DialogueEntry*> pending{conversation.StartEntry()};
    while (!pending.empty()) {
        const DialogueEntry* entry = pending.back();
        pending.pop_back();
        // A second arrival at an entry fails the insert and is dropped, which ends loops and
        // counts each entry's menu and events once. A null start entry gives an empty walk.
        if (entry == nullptr || !walk.reached.insert(entry->id).second) continue;
        if (!entry->text.Empty() && !entry->text.Has("th")) walk.everyLineHasThai = false;
        // An entry without links ends the conversation. Its events become the endings, and one
        // without events is recorded as a dead end.
        if (entry->links.empty()) {
            if (entry->events.empty()) walk.deadEnds.push_back(std::to_string(entry->id));
            for (const auto& event : entry->events) walk.endEvents.push_back(event.name);
        }
        // The kinds offered by this one entry. Three player links, one with ShowAD, one with
        // ShowGem and one with neither, set all three; an entry carrying both fields counts as an
        // advertisement only.
        bool plain = false, ad = false, gem = false, menu = false;
        for (const auto& link : entry->links) {
            const DialogueEntry* next = link.destination;
            pending.push_back(next);
            if (!next->isPlayer) continue;
            menu = true;
            if (Priced(*next, "ShowAD"))
                ad = true;
            else if (Priced(*next, "ShowGem"))
                gem = true;
            else
                plain = true;
        }
        if (menu) {
            ++walk.menus;
            // Once one menu lacks a kind, the flag stays false for the rest of the walk.
            walk.everyMenuHasEachKind = walk.everyMenuHasEachKind && plain && ad && gem;
        }
    }
    // An entry reached from two others: branches join again.
    std::map<int, int> predecessors;
    // Runs over the whole entry list rather than the walked part. Links 2 to 4 and 3 to 4 give
    // entry 4 a count of 2, which is a rejoin.
    for (const auto& entry : conversation.entries) {
        for (const auto& link : entry.links) ++predecessors[link.destinationId];
    }
    for (const auto& [target, count] : predecessors) walk.rejoins = walk.rejoins || count >= 2;
    return walk;
}

class ChapterConversationTest : public ::testing::Test {
protected:
    testing_support::TestEngine engine;
    ContentPack pack;
};

TEST_F(ChapterConversationTest, EveryChapterPlaysAConversationThatOffersEachKindAndEndsTheChapter) {
    ASSERT_TRUE(pack.Load(ContentPack::DefaultDataDir()));
    // A successful Load also makes the pack's dialogue the database in use.
    ASSERT_EQ(engine::DialogueManager::Database(), pack.Dialogue());
    int failable = 0;
    int played = 0;
    for (const ChapterPage& page : pack.Pages()->pages) {
        if (page.conversation.empty()) continue;
        SCOPED_TRACE(page.scene);
        ++played;
        const Conversation* conversation = pack.Dialogue()->FindConversation(page.conversation);
        ASSERT_NE(conversation, nullptr);
        const Walk walk = WalkConversation(*conversation);
        // The walk holds distinct ids, so the sizes match only if each entry is reached and no id
        // is used twice.
        EXPECT_EQ(walk.reached.size(), conversation->entries.size())
            << "every entry can be reached";
        EXPECT_GE(walk.menus, 1);
        // The message calls front() only when the expectation fails, and then the list has at
        // least one element.
        EXPECT_TRUE(walk.deadEnds.empty()) << "entry " << walk.deadEnds.front() << " ends nothing";
        std::set<std::string> ends(walk.endEvents.begin(), walk.endEvents.end());
        // The adoption chapter ends in its decision, which opens the level-complete panel.
        if (page.scene == ContentPack::kDogAdoptScene) {
            EXPECT_EQ(ends, (std::set<std::string>{"AbandonDog", "AdoptDog"}));
            continue;
        }
        EXPECT_TRUE(walk.everyMenuHasEachKind) << "plain, advertisement and gem choices";
        EXPECT_TRUE(walk.rejoins);
        EXPECT_TRUE(ends.count("GameWins")) << "a way to finish the chapter";
        for (const std::string& end : ends)
            EXPECT_TRUE(end == "GameWins" || end == "GameFail") << end;
        // The endings are a set, so a chapter with several failing branches still counts once.
        if (ends.count("GameFail")) ++failable;
        if (page.scene == "Chapter1") {
            EXPECT_TRUE(walk.everyLineHasThai);
        }
    }
    EXPECT_GE(played, 6);
    EXPECT_EQ(failable, 1) << "one chapter can be failed";
}

TEST_F(ChapterConversationTest, TheHeroineIsKeyedInChineseWithLatinAndThaiNames) {
    ASSERT_TRUE(pack.Load(ContentPack::DefaultDataDir()));
    const engine::Actor* heroine = pack.Dialogue()->FindActor("莉蕾");
    ASSERT_NE(heroine, nullptr);
    EXPECT_TRUE(heroine->isPlayer);
    EXPECT_EQ(heroine->name.Get("en"), "Lirae");
    EXPECT_EQ(heroine->name.Get("th"), "ลิเร");
}

// A copy of the sample data that a test may break.
class BrokenConversationTest : public ChapterConversationTest {
protected:
    // The body runs after the members are built, so the temporary folder already exists when the
    // sample is copied into it.
    BrokenConversationTest() {
        fs::copy(ContentPack::DefaultDataDir(), data.Path(), fs::copy_options::recursive);
    }
    void Write(const fs::path& file, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so a following Load
        // reads the complete text.
        std::ofstream(data.Path() / file, std::ios::trunc) << text;
    }
    testing_support::TempFolder data;
    engine::LogCapture log;
};

TEST_F(BrokenConversationTest, AChapterNamingAMissingConversationIsAContentError) {
    // The page of Chapter2 still names its conversation; only the file that defines it is gone.
    fs::remove(data.Path() / ContentPack::kDialogueFolder / "chapter2.json");
    EXPECT_FALSE(pack.Load(data.Path()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "chapter \"Chapter2\" plays the conversation \"Chapter 2\""));
}

// Only a name with the extension ".json" is a conversation file: a malformed file of another
// name in the folder is passed over.
TEST_F(BrokenConversationTest, OnlyJsonFilesOfTheFolderAreConversations) {
    // The text is cut off JSON, so reading any of these files would fail the Load. The name
    // ".json" counts as a stem without an extension, and "chapter3.json.bak" has the extension
    // ".bak".
    for (const char* name : {"notes.txt", ".json", "chapter3.json.bak", "json"})
        Write(fs::path(ContentPack::kDialogueFolder) / name, R"({"conversations": [{"id": 3,)");
    EXPECT_TRUE(pack.Load(data.Path()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "conversation"));
    // Here the stem is "." and the extension is ".json", so the file is read and its broken text
    // is reported.
    Write(fs::path(ContentPack::kDialogueFolder) / "..json", R"({"conversations": [{"id": 3,)");
    ContentPack broken;
    EXPECT_FALSE(broken.Load(data.Path()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "..json"));
}

TEST_F(BrokenConversationTest, AMalformedConversationFileIsAContentErrorAndKeepsTheDatabaseInUse) {
    ASSERT_TRUE(pack.Load(ContentPack::DefaultDataDir()));
    // Kept for comparison: the failed Load of a second pack must leave this database installed.
    const auto inUse = engine::DialogueManager::Database();
    Write(fs::path(ContentPack::kDialogueFolder) / "chapter3.json",
          R"({"conversations": [{"id": 3,)");
    ContentPack broken;
    EXPECT_FALSE(broken.Load(data.Path()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chapter3.json"));
    EXPECT_EQ(engine::DialogueManager::Database(), inUse);
}

}  // namespace
