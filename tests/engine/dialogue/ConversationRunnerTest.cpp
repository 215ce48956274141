/*
 * Drives conversations through DialogueManager and checks what the player would see. RecordingUI
 * takes the place of the screen: the runner calls it to show lines and menus, and the tests answer
 * through Continue and Choose. These carry the conversation on within the same call, so only the
 * test that destroys the interface steps a frame. The manager's state is static, so the fixture
 * sets the database anew for its tests, and the last test checks what a new engine resets and what
 * it keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleConversation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/ActorNameOverride.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "support/TestEngine.h"

namespace {

using engine::DialogueManager;
using engine::DialogueValue;
using engine::GameObject;
using engine::Response;
using engine::Subtitle;
using Phase = engine::ConversationState::Phase;

// Records what the runner asks it to show.
class RecordingUI : public engine::DialogueUI {
public:
    std::vector<std::string> calls;
    std::vector<Response> responses;

    void Open() override { calls.push_back("open"); }
    void Close() override { calls.push_back("close"); }
    void ShowSubtitle(const Subtitle& subtitle) override {
        calls.push_back(subtitle.speakerName + ": " + subtitle.text);
    }
    void HideSubtitle(const Subtitle&) override {}
    void ShowResponses(const Subtitle&, const std::vector<Response>& shown) override {
        // Keeps a copy of the menu, so that Choose can pick by position from what was last shown.
        // Disabled choices are in the list too and get a mark in the recorded text.
        responses = shown;
        std::string menu = "menu";
        for (const Response& response : shown) {
            menu += " [" + response.text + (response.enabled ? "" : " (disabled)") + "]";
        }
        calls.push_back(menu);
    }
    void HideResponses() override { calls.push_back("hide menu"); }

    // The at call throws for an index past the end, so a menu shorter than a test expects makes it
    // fail instead of reading beyond the list.
    void Choose(std::size_t index) { SelectResponse(responses.at(index)); }
};

struct ConversationRunnerTest : ::testing::Test {
    // Before the engine: a conversation still playing ends as the engine tears its scene down.
    std::vector<std::string> rewards;
    std::vector<std::string> notes;
    int ended = 0;
    testing_support::TestEngine engine;
    // Created after the engine, whose scene holds it, and before any object a test adds, which
    // makes its interface the first in the scene.
    GameObject* dialogue = GameObject::Create("Dialogue");
    RecordingUI* ui = dialogue->AddComponent<RecordingUI>();

    ConversationRunnerTest() {
        DialogueManager::SetDatabase(dialogue_test::LoadInterview());
        // Bound with the dialogue object as owner, so the binding goes when that object is
        // destroyed.
        DialogueManager::Events().Bind("GiveReward", dialogue, [this](const std::string& argument) {
            rewards.push_back(argument);
        });
        DialogueManager::Events().Bind("InterviewOver", dialogue, [](const std::string&) {});
    }
};

TEST_F(ConversationRunnerTest, PlaysTheJobBranchThroughToTheEnd) {
    auto& notifications = DialogueManager::Notifications();
    notifications.conversationStarted.Add(
        [&](const auto& c) { notes.push_back("start " + c.title); });
    notifications.lineShown.Add([&](const Subtitle& s) { notes.push_back("line " + s.text); });
    notifications.responseMenuShown.Add([&](const Subtitle& s, const auto& r) {
        notes.push_back("menu after " + s.text + " x" + std::to_string(r.size()));
    });
    notifications.conversationEnded.Add([&](const auto& c) { notes.push_back("end " + c.title); });

    ASSERT_TRUE(DialogueManager::StartConversation("Interview"));
    EXPECT_TRUE(DialogueManager::IsConversationActive());
    EXPECT_EQ(DialogueManager::CurrentState()->phase, Phase::ShowingLine);
    ui->Continue();
    // The badge answer's condition fails, so only two choices; the gem one shows its menu text.
    EXPECT_EQ(ui->calls.back(), "menu [For the job.] [I got lost.]");
    // All of this happens before Choose returns: the menu is hidden, trust goes to 1, the reward
    // event fires and the reply is shown. With the default settings the chosen line itself isn't
    // shown as a subtitle.
    ui->Choose(0);
    EXPECT_EQ(DialogueManager::GetVariable("trust"), DialogueValue(1));
    EXPECT_EQ(rewards, std::vector<std::string>{"badge"});
    ui->Continue();
    ui->Continue();
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_EQ(ui->calls, (std::vector<std::string>{
                             "open", "Mira: Why are you here?", "menu [For the job.] [I got lost.]",
                             "hide menu", "Mira: Good answer.", "Mira: Goodbye.", "close"}));
    EXPECT_EQ(notes,
              (std::vector<std::string>{"start Interview", "line Why are you here?",
                                        "menu after Why are you here? x2", "line Good answer.",
                                        "line Goodbye.", "end Interview"}));
}

TEST_F(ConversationRunnerTest, OtherBranchInAnotherLanguageWithTheConditionMet) {
    DialogueManager::SetLanguage("th");
    // Set before the menu is built: with hasBadge true the badge answer passes its condition, so
    // the menu has three choices instead of two.
    DialogueManager::SetVariable("hasBadge", true);
    DialogueManager::StartConversation("Interview");
    EXPECT_EQ(ui->calls.back(), "มิรา: มาทำไม");
    ui->Continue();
    ASSERT_EQ(ui->responses.size(), 3u);
    EXPECT_EQ(ui->responses[2].text, "Here is my badge.");  // no Thai text: the default
    ui->Choose(1);
    // The fallback works text by text: the speaker's name is in Thai while the line beside it
    // comes out in its default text.
    EXPECT_EQ(ui->calls.back(), "มิรา: Then please leave.");
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(DialogueManager::GetVariable("trust"), DialogueValue(0));
}

TEST_F(ConversationRunnerTest, PlaysInTheInterfaceSetForItElseTheFirstInTheScene) {
    auto* other = GameObject::Create("Other Dialogue")->AddComponent<RecordingUI>();
    DialogueManager::StartConversation("Interview");
    EXPECT_EQ(ui->calls.size(), 2u);
    DialogueManager::SetDialogueUI(other);
    // Starting a second conversation ends the running one, so the old interface closes. The
    // interface set above takes effect with this start, and it opens at the first line again.
    DialogueManager::StartConversation("Interview");
    EXPECT_EQ(ui->calls.back(), "close");
    EXPECT_EQ(other->calls, (std::vector<std::string>{"open", "Mira: Why are you here?"}));
}

TEST_F(ConversationRunnerTest, IgnoresInputThatDoesNotFitWhatIsShown) {
    engine::LogCapture log;
    DialogueManager::StartConversation("Interview");
    // Made by hand for entry 4, the badge answer, and marked as enabled, so its own flag is no
    // ground for refusing it. Its condition fails here, which keeps it out of the menu.
    const Response stale = {
        DialogueManager::Database()->FindConversation("Interview")->FindEntry(4), "badge", true};
    ui->SelectResponse(stale);  // a line is shown, not a menu
    ui->Continue();
    ui->SelectResponse(stale);  // not among the choices on offer
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not on offer"));
    EXPECT_EQ(DialogueManager::CurrentState()->phase, Phase::ShowingMenu);
    ui->Continue();  // a menu is shown
    EXPECT_EQ(DialogueManager::CurrentState()->phase, Phase::ShowingMenu);
}

TEST_F(ConversationRunnerTest, SettingsShowDisabledChoicesAndTakeALoneChoiceAtOnce) {
    DialogueManager::Settings().includeInvalidResponses = true;
    DialogueManager::StartConversation("Interview");
    ui->Continue();
    EXPECT_EQ(ui->calls.back(), "menu [For the job.] [I got lost.] [Here is my badge. (disabled)]");
    ui->Choose(2);
    EXPECT_EQ(DialogueManager::CurrentState()->phase, Phase::ShowingMenu);

    // Goes back to the defaults first, so that showing disabled choices doesn't carry over into
    // the second half.
    DialogueManager::Settings() = {};
    DialogueManager::Settings().alwaysForceResponseMenu = false;
    DialogueManager::Settings().showPlayerLineAfterChoice = true;
    auto result = engine::DialogueDatabaseLoader::LoadText(R"({
        "actors": [{"id": 1, "name": "Ana", "player": true}, {"id": 2, "name": "Bo"}],
        "conversations": [{"id": 1, "title": "Short", "actor": 2, "conversant": 1, "entries": [
          {"id": 0, "text": "Ready?", "links": [1]},
          {"id": 1, "actor": 1, "text": "Yes.", "links": [2]},
          {"id": 2, "text": "Go."}]}]})",
                                                           "short.json");
    ASSERT_TRUE(result);
    DialogueManager::SetDatabase(result.database);
    // Cleared while the interview is still at its menu. Starting Short ends the interview, which
    // is why the list below begins with a close, and one without a hidden menu before it.
    ui->calls.clear();
    DialogueManager::StartConversation("Short");
    // Entry 1 is the only choice after the question, so it is taken without a menu, and
    // showPlayerLineAfterChoice then has it shown as Ana's line.
    ui->Continue();
    ui->Continue();
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{"close", "open", "Bo: Ready?", "Ana: Yes.", "Bo: Go."}));
}

TEST_F(ConversationRunnerTest, SpeakerNamesFollowTheLanguageAndTheSceneOverride) {
    auto* heroine = GameObject::Create("Heroine");
    auto* mira = GameObject::Create("Mira");
    DialogueManager::SetLanguage("en");
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("莉蕾", "Name"), "Lirae");
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("Mira", "Role"), "Manager");
    DialogueManager::SetLanguage("th");
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("莉蕾", "Name"), "ลิเร");
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("Mira", "Role"), "ผู้จัดการ");
    DialogueManager::SetLanguage("fr");
    // A language without a translation falls back to the default text. The actor has to be given
    // by key, so the translated name on the next line finds nobody, and a field the actor lacks
    // gives nullopt as well.
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("莉蕾", "Name"), "莉蕾");
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("Lirae", "Name"), std::nullopt);
    EXPECT_EQ(DialogueManager::GetLocalizedActorField("Mira", "Age"), std::nullopt);

    // The override changes only the name on display: the speaker and listener transforms are still
    // the two passed to the start, and the listener keeps its key.
    mira->AddComponent<engine::ActorNameOverride>()->actorName = "Ms. Mira";
    DialogueManager::StartConversation("Interview", &mira->transform(), &heroine->transform());
    const Subtitle& line = DialogueManager::CurrentState()->subtitle;
    EXPECT_EQ(line.speakerName, "Ms. Mira");
    EXPECT_EQ(line.speakerTransform.Get(), &mira->transform());
    EXPECT_EQ(line.listenerTransform.Get(), &heroine->transform());
    EXPECT_EQ(line.listener->Key(), "莉蕾");
}

TEST_F(ConversationRunnerTest, SceneEventsMayStopOrReplaceTheConversationMidway) {
    DialogueManager::Notifications().conversationEnded.Add([&](const auto&) { ++ended; });
    // This handler stops the conversation from inside Choose, so the runner has to notice that
    // afterwards and not go on to the reply.
    DialogueManager::Events().Bind("GiveReward", dialogue,
                                   [](const std::string&) { DialogueManager::StopConversation(); });
    DialogueManager::StartConversation("Interview");
    ui->Continue();
    ui->Choose(0);
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ui->calls.back(), "close");  // "Good answer." is never shown

    DialogueManager::Events().Clear();
    DialogueManager::Events().Bind("GiveReward", [](const std::string&) {
        // The fourth argument is the id of the entry to start at. Starting from inside the handler
        // ends the old conversation, which makes two ends in all, and the runner must then leave
        // the new one at entry 6 instead of carrying on with the old reply.
        DialogueManager::StartConversation("Interview", nullptr, nullptr, 6);
    });
    DialogueManager::StartConversation("Interview");
    ui->Continue();
    ui->Choose(0);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(ui->calls.back(), "Mira: Then please leave.");
    EXPECT_EQ(DialogueManager::CurrentState()->entry->id, 6);
}

TEST_F(ConversationRunnerTest, UnboundEventsAndUnknownTitlesAreLoggedNotFatal) {
    engine::LogCapture log;
    DialogueManager::Events().Clear();
    EXPECT_FALSE(DialogueManager::StartConversation("Missing"));
    EXPECT_FALSE(DialogueManager::StartConversation("Interview", nullptr, nullptr, 42));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No conversation titled \"Missing\""));
    DialogueManager::StartConversation("Interview");
    ui->Continue();
    ui->Choose(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"GiveReward\" is not bound"));
    EXPECT_EQ(ui->calls.back(), "Mira: Good answer.");
}

TEST_F(ConversationRunnerTest, TheInterfaceGoingAwayEndsTheConversationAndDropsSceneBindings) {
    DialogueManager::Notifications().conversationEnded.Add([&](const auto&) { ++ended; });
    DialogueManager::StartConversation("Interview");
    GameObject::Destroy(dialogue);
    // The checks come after one frame, so they hold whether the conversation ends in Destroy or
    // during the step.
    engine.Step();
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(DialogueManager::Events().IsBound("GiveReward"));
}

// Each menu and line is written over the one before: nothing of a longer menu or of a line
// with a listener may stay.
TEST_F(ConversationRunnerTest, AMenuOrLineShowsNothingLeftFromTheOneBefore) {
    auto result = engine::DialogueDatabaseLoader::LoadText(R"({
        "actors": [{"id": 1, "name": "Ana", "player": true}, {"id": 2, "name": "Bo"},
                   {"id": 3, "name": "Cy"}],
        "conversations": [{"id": 1, "title": "Two menus", "actor": 2, "entries": [
          {"id": 0, "actor": 3, "text": "Cy asks Bo.", "links": [1, 2, 3]},
          {"id": 1, "actor": 1, "text": "A first answer longer than a short string.", "links": [4]},
          {"id": 2, "actor": 1, "text": "Two.", "links": [4]},
          {"id": 3, "actor": 1, "text": "Three.", "links": [4]},
          {"id": 4, "text": "Bo, to nobody.", "links": [5, 6]},
          {"id": 5, "actor": 1, "text": "Short.", "links": [7]},
          {"id": 6, "actor": 1, "text": "Also short.", "links": [7]},
          {"id": 7, "text": "End."}]}]})",
                                                           "menus.json");
    ASSERT_TRUE(result);
    DialogueManager::SetDatabase(result.database);
    DialogueManager::StartConversation("Two menus");
    // This reference is used to the end of the test, so the state has to be updated in place while
    // the conversation runs. A replaced object would leave it dangling.
    const engine::ConversationState& state = *DialogueManager::CurrentState();
    // The conversation names Bo as its actor and has no conversant. Cy speaks entry 0 and so
    // addresses Bo, while entry 4 is spoken by Bo, which leaves nobody to listen.
    ASSERT_NE(state.subtitle.listener, nullptr);
    EXPECT_EQ(state.subtitle.listener->Key(), "Bo");
    ui->Continue();
    ASSERT_EQ(state.responses.size(), 3u);
    ui->Choose(0);
    EXPECT_TRUE(state.responses.empty());
    EXPECT_EQ(state.subtitle.speakerName, "Bo");
    EXPECT_EQ(state.subtitle.listener, nullptr);
    ui->Continue();
    // Three choices shrink to two and a long text gives way to a short one, so storage that is
    // reused has to drop its old tail. The id 5 shows that the target was rewritten along with the
    // text.
    ASSERT_EQ(state.responses.size(), 2u);
    EXPECT_EQ(state.responses[0].text, "Short.");
    EXPECT_EQ(state.responses[0].destinationEntry->id, 5);
    ui->Choose(1);
    EXPECT_EQ(ui->calls,
              (std::vector<std::string>{
                  "open", "Cy: Cy asks Bo.",
                  "menu [A first answer longer than a short string.] [Two.] [Three.]", "hide menu",
                  "Bo: Bo, to nobody.", "menu [Short.] [Also short.]", "hide menu", "Bo: End."}));
}

TEST_F(ConversationRunnerTest, ALoopOfEntriesWithoutTextIsStopped) {
    engine::LogCapture log;
    auto result = engine::DialogueDatabaseLoader::LoadText(R"({
        "actors": [{"id": 1, "name": "Bo"}],
        "conversations": [{"id": 1, "title": "Loop", "actor": 1, "entries": [
          {"id": 0, "links": [1]}, {"id": 1, "links": [0]}]}]})",
                                                           "loop.json");
    DialogueManager::SetDatabase(result.database);
    DialogueManager::StartConversation("Loop");
    // Entries 0 and 1 link to each other and neither has a line that would wait for Continue, so
    // the runner must break the loop itself or the start would never return.
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Loop\" loops through entries"));
}

TEST(DialogueManagerTest, ANewEngineStartsWithTheDatabaseButNoRunState) {
    {
        testing_support::TestEngine first;
        DialogueManager::SetDatabase(dialogue_test::LoadInterview());
        DialogueManager::SetVariable("trust", 5);
        DialogueManager::SetLanguage("th");
        // Bound without an owner, so its removal can't come from the end of a scene object and has
        // to come with the new engine.
        DialogueManager::Events().Bind("GiveReward", [](const std::string&) {});
        DialogueManager::StartConversation("Interview");
        ASSERT_TRUE(DialogueManager::IsConversationActive());
    }
    testing_support::TestEngine second;
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_EQ(DialogueManager::Language(), "");
    // Variables go back from 5 to their starting value, while the database set under the first
    // engine is still there without being set again.
    EXPECT_EQ(DialogueManager::GetVariable("trust"), DialogueValue(0));
    EXPECT_NE(DialogueManager::Database()->FindConversation("Interview"), nullptr);
    EXPECT_FALSE(DialogueManager::Events().IsBound("GiveReward"));
}

}  // namespace
