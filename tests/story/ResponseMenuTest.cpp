/*
 * Checks the response menu by itself: which kind of button, colour and price each choice gets, how
 * buttons are pooled, and when a press moves the conversation on. The fixture fills the
 * DialogueADAction hooks with recorders that write to one log, in which shown dialogue lines also
 * appear, so a test can compare their order. The advertisement and gem hooks keep the callback
 * they receive, and a test calls onReward or onPaid to play the moment the reward or payment
 * arrives. A typical test opens a conversation's menu, which clears the log, presses a choice and
 * compares the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ResponseTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/DialogueDriver.h"
#include "engine/dialogueui/StandardDialogueUIBuilder.h"
#include "engine/ui/Text.h"
#include "story/DialogueADAction.h"
#include "story/StandardUIMenuPanel.h"
#include "story/StandardUIResponseButton.h"
#include "story/StandardUIResponseButtonColor.h"
#include "story/StandardUIResponseButton_AD.h"
#include "story/StandardUIResponseButton_Gem.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::DialogueDriver;
using engine::DialogueManager;
using engine::GameObject;
using engine::LogLevel;
using Phase = engine::ConversationState::Phase;

// "Kinds" offers one choice of each case of the fields; "Pool" two menus, the first of two gem
// choices; "Positioned" a gem choice authored on the menu's fixed button 0.
constexpr const char* kConversations = R"json({
  "actors": [{"id": 1, "name": "Player", "player": true}, {"id": 2, "name": "Host"}],
  "conversations": [
    {"id": 1, "title": "Kinds", "actor": 2, "conversant": 1, "entries": [
      {"id": 0, "links": [1]},
      {"id": 1, "text": "Pick one.", "links": [10, 11, 12, 13, 14, 15, 16, 17, 18, 19]},
      {"id": 10, "actor": 1, "text": "Plain", "links": [99]},
      {"id": 11, "actor": 1, "text": "Ad", "fields": [{"title": "ShowAD", "value": ""}], "links": [99]},
      {"id": 12, "actor": 1, "text": "Gem", "fields": [{"title": "ShowGem", "value": "7"}], "links": [99]},
      {"id": 13, "actor": 1, "text": "Ad first", "links": [99],
       "fields": [{"title": "Mood", "value": "1"}, {"title": "ShowAD", "value": ""}, {"title": "ShowGem", "value": "5"}]},
      {"id": 14, "actor": 1, "text": "Gem first", "links": [99],
       "fields": [{"title": "ShowGem", "value": "5"}, {"title": "ShowAD", "value": ""}]},
      {"id": 15, "actor": 1, "text": "Gem in colour 3", "links": [99],
       "fields": [{"title": "ButtonColor", "value": "3"}, {"title": "ShowGem", "value": "10"}]},
      {"id": 16, "actor": 1, "text": "Ad in colour 9", "links": [99],
       "fields": [{"title": "ButtonColor", "value": "9"}, {"title": "ShowAD", "value": ""}]},
      {"id": 17, "actor": 1, "text": "Gem priced ten", "fields": [{"title": "ShowGem", "value": "ten"}], "links": [99]},
      {"id": 18, "actor": 1, "text": "Gem priced -4", "fields": [{"title": "ShowGem", "value": "-4"}], "links": [99]},
      {"id": 19, "actor": 1, "text": "Plain in colour x", "fields": [{"title": "ButtonColor", "value": "x"}], "links": [99]},
      {"id": 99, "text": "Thanks."}
    ]},
    {"id": 2, "title": "Pool", "actor": 2, "conversant": 1, "entries": [
      {"id": 0, "links": [1]},
      {"id": 1, "text": "First menu.", "links": [2, 3]},
      {"id": 2, "actor": 1, "text": "Gem 3", "fields": [{"title": "ShowGem", "value": "3"}], "links": [4]},
      {"id": 3, "actor": 1, "text": "Gem 4", "fields": [{"title": "ShowGem", "value": "4"}], "links": [4]},
      {"id": 4, "text": "Second menu.", "links": [5, 6, 7]},
      {"id": 5, "actor": 1, "text": "Plain", "links": [8]},
      {"id": 6, "actor": 1, "text": "Gem 5", "fields": [{"title": "ShowGem", "value": "5"}], "links": [8]},
      {"id": 7, "actor": 1, "text": "Gem 6", "fields": [{"title": "ShowGem", "value": "6"}], "links": [8]},
      {"id": 8, "text": "Done."}
    ]},
    {"id": 3, "title": "Positioned", "actor": 2, "conversant": 1, "entries": [
      {"id": 0, "links": [1]},
      {"id": 1, "text": "Fixed.", "links": [2, 3]},
      {"id": 2, "actor": 1, "text": "Fixed gem", "buttonPosition": 0,
       "fields": [{"title": "ShowGem", "value": "8"}], "links": [4]},
      {"id": 3, "actor": 1, "text": "Made plain", "links": [4]},
      {"id": 4, "text": "Done."}
    ]}
  ]
})json";

// The rows differ from one another, and the shadow differs from its button by alpha, so a mixed-up
// row or a swapped pair fails the comparison. Without a usable ButtonColor field, plain,
// advertisement and gem buttons take rows 0, 1 and 2; row 3 is reached only through the field.
const std::vector<ButtonColor> kColors = {
    {{0.1f, 0, 0, 1}, {0.1f, 0, 0, 0.5f}},
    {{0, 0.2f, 0, 1}, {0, 0.2f, 0, 0.5f}},
    {{0, 0, 0.3f, 1}, {0, 0, 0.3f, 0.5f}},
    {{0.4f, 0.4f, 0, 1}, {0.4f, 0.4f, 0, 0.5f}},
};

// The game's menu with the three templates and four colours, over hooks that record what the
// buttons ask of the game. Rewards and payments wait until the test grants them.
class ResponseMenuTest : public ::testing::Test {
protected:
    ResponseMenuTest() {
        // Loading keeps its errors in the result, so a mistake in the JSON above is reported here
        // with its first message.
        auto loaded = engine::DialogueDatabaseLoader::LoadText(kConversations, "menu.json");
        EXPECT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors.front());
        DialogueManager::SetDatabase(loaded.database);
        menu = story_testing::BuildGameMenu();
        // The colour table is a component on the menu's own object. It is in place before a test
        // opens a menu, since buttons are coloured as they are shown.
        menu->gameObject().AddComponent<StandardUIResponseButtonColor>()->buttonColors = kColors;
        // Lines go into the same log as the hook calls, which lets tests state whether a line came
        // before or after a click or a crown.
        DialogueManager::Notifications().lineShown.Add(
            [this](const engine::Subtitle& line) { log.push_back("line " + line.text); });

        DialogueADAction::ShowAD = [this](const std::string& placement,
                                          std::function<void()> reward) {
            log.push_back("ad " + placement);
            // Only the latest callback is kept: a second press on an advertisement choice replaces
            // the first one's reward.
            onReward = std::move(reward);
        };
        DialogueADAction::ADButtonCrown = [this] { log.push_back("crown"); };
        // Counted apart from the log, because OpenMenu() clears the log after the buttons have
        // appeared and these calls would be lost.
        DialogueADAction::GemButtonShow = [this] { ++gemShows; };
        DialogueADAction::ShowGem = [this](const std::string& tag, int price,
                                           std::function<void()> paid) {
            log.push_back("gem " + tag + " " + std::to_string(price));
            onPaid = std::move(paid);
        };
        // Reads the member at the time of the call, so a test can switch the price group while a
        // menu is open.
        DialogueADAction::GetFullPrice = [this] { return fullPrice; };
        DialogueADAction::ClickButton = [this] { log.push_back("click"); };
        engine.Step();
    }

    // Starts the conversation and continues to its first menu.
    void OpenMenu(const char* title) {
        ASSERT_TRUE(DialogueManager::StartConversation(title));
        ASSERT_TRUE(DialogueDriver::Continue());
        ASSERT_TRUE(InMenu());
        // Drops what opening the menu logged, such as the line before it, so the log starts empty
        // for the press under test.
        log.clear();
    }
    static bool InMenu() {
        const auto* state = DialogueManager::CurrentState();
        return state != nullptr && state->phase == Phase::ShowingMenu;
    }
    // Opens "Pool", whose menu shows two gem buttons, and gives their objects.
    std::vector<GameObject*> OpenPoolMenu() {
        OpenMenu("Pool");
        std::vector<GameObject*> objects;
        // The objects are remembered by address, which lets a later menu be checked for reusing
        // them.
        for (auto* button : Shown()) objects.push_back(&button->gameObject());
        return objects;
    }
    std::vector<StandardUIResponseButton*> Shown() const {
        std::vector<StandardUIResponseButton*> shown;
        for (auto* button : menu->ShownButtons()) {
            // A button of another class would become a null entry rather than be skipped, so
            // indexes still match the menu positions.
            shown.push_back(dynamic_cast<StandardUIResponseButton*>(button));
        }
        return shown;
    }

    // Declared first, so it is constructed before the other members and before the constructor
    // body uses it, and destroyed after them.
    testing_support::TestEngine engine;
    // The authoring faults of "Kinds" are logged; tests read them here.
    engine::LogCapture logs;
    StandardUIMenuPanel* menu = nullptr;
    std::vector<std::string> log;
    // Empty until a paid choice is pressed; calling either callback before that throws
    // std::bad_function_call.
    std::function<void()> onReward;
    std::function<void()> onPaid;
    int gemShows = 0;
    bool fullPrice = true;
};

// Walks the ten choices of "Kinds". A valid ButtonColor overrides the colour of the kind, as with
// 3 on a gem button; 9 lies past the four rows and x is no number, so both fall back to the kind's
// own row. The prices "ten" and -4 both end as 0, yet the buttons are still shown as gem buttons.
TEST_F(ResponseMenuTest, EachChoiceGetsTheButtonColourAndPriceItsFieldsSay) {
    OpenMenu("Kinds");
    const std::type_index plain = typeid(StandardUIResponseButton);
    const std::type_index ad = typeid(StandardUIResponseButton_AD);
    const std::type_index gem = typeid(StandardUIResponseButton_Gem);
    struct Case {
        const char* label;
        std::type_index kind;
        int color;
        int price;  // gem buttons only
    };
    const Case cases[] = {
        {"1. Plain", plain, 0, 0},       {"2. Ad", ad, 1, 0},
        {"3. Gem", gem, 2, 7},           {"4. Ad first", ad, 1, 0},
        {"5. Gem first", gem, 2, 5},     {"6. Gem in colour 3", gem, 3, 10},
        {"7. Ad in colour 9", ad, 1, 0}, {"8. Gem priced ten", gem, 2, 0},
        {"9. Gem priced -4", gem, 2, 0}, {"10. Plain in colour x", plain, 0, 0},
    };
    const auto shown = Shown();
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(shown[i]->label->text, cases[i].label);
        // The type a button reports and the class it really has are checked separately. Applied to
        // a reference to a polymorphic object, typeid gives the actual class, so a subclass
        // reporting its base's type would be caught.
        EXPECT_EQ(shown[i]->_GetType(), cases[i].kind);
        const auto& button = *shown[i];
        EXPECT_EQ(typeid(button), cases[i].kind);
        EXPECT_EQ(shown[i]->buttonImage->color, kColors[cases[i].color].buttonColor);
        EXPECT_EQ(shown[i]->buttonShadow->effectColor, kColors[cases[i].color].shadowColor);
        if (auto* gemButton = dynamic_cast<StandardUIResponseButton_Gem*>(shown[i])) {
            EXPECT_EQ(gemButton->gemCount, cases[i].price);
            EXPECT_EQ(gemButton->gemCountText->text, std::to_string(cases[i].price));
        }
    }
    // Choices 3, 5, 6, 8 and 9 are gem buttons; the two that end up priced 0 count as well.
    EXPECT_EQ(gemShows, 5);
    // The message quotes the field and its value, so an author can find the entry. An unreadable
    // price is logged as a warning, a negative one as an error.
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "\"ButtonColor\" \"9\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "\"ButtonColor\" \"x\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "price \"ten\""));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "negative price -4"));
}

TEST_F(ResponseMenuTest, KindComesFromTheFirstPaidFieldInEitherOrder) {
    const auto response = [](std::vector<engine::Field> fields) {
        // The response holds a pointer to the entry, so the entry must outlive the lambda's call.
        // Being static, it is shared: each call overwrites the fields of the response made before.
        static engine::DialogueEntry entry;
        entry.fields = std::move(fields);
        return engine::Response{&entry, "", true};
    };
    struct Case {
        std::vector<engine::Field> fields;
        int kind;
        const char* title;
        const char* value;
    };
    // ButtonColor alone leaves a choice plain. With both paid fields the first one decides, and
    // with ShowGem given twice the first value, 4, is used and 9 is ignored.
    const Case cases[] = {
        {{}, StandardUIMenuPanel::Plain, "", ""},
        {{{"ButtonColor", "2"}}, StandardUIMenuPanel::Plain, "", ""},
        {{{"ShowAD", "x"}, {"ShowGem", "4"}}, StandardUIMenuPanel::Advertisement, "ShowAD", "x"},
        {{{"ShowGem", "4"}, {"ShowAD", "x"}}, StandardUIMenuPanel::Gem, "ShowGem", "4"},
        {{{"ShowGem", "4"}, {"ShowGem", "9"}}, StandardUIMenuPanel::Gem, "ShowGem", "4"},
    };
    for (const Case& c : cases) {
        // The outputs start filled so that the plain cases prove they are emptied, not merely left
        // alone.
        std::string title = "stale";
        std::string value = "stale";
        EXPECT_EQ(StandardUIMenuPanel::GetButtonIndex(response(c.fields), title, value), c.kind);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(value, c.value);
    }
    std::string title;
    std::string value;
    // A response that was given no entry counts as plain.
    EXPECT_EQ(StandardUIMenuPanel::GetButtonIndex(engine::Response{}, title, value),
              StandardUIMenuPanel::Plain);
}

TEST_F(ResponseMenuTest, PooledButtonsAreReusedOnlyForTheirOwnKind) {
    const std::vector<GameObject*> first = OpenPoolMenu();
    ASSERT_EQ(first.size(), 2u);
    GameObject* gemA = first[0];
    GameObject* gemB = first[1];
    EXPECT_EQ(gemShows, 2);

    // Pressing a gem choice alone does not advance. The payment callback moves on to "Second
    // menu.", and Continue() then opens that menu.
    ASSERT_TRUE(DialogueDriver::Choose(0));
    onPaid();
    ASSERT_TRUE(DialogueDriver::Continue());
    ASSERT_TRUE(InMenu());
    const auto second = Shown();
    ASSERT_EQ(second.size(), 3u);
    // Two gem buttons are idle in the pool at this point, but the plain choice must not take
    // either of them, so a new plain button is made.
    EXPECT_EQ(second[0]->_GetType(), std::type_index(typeid(StandardUIResponseButton)));
    EXPECT_NE(&second[0]->gameObject(), gemA);
    EXPECT_NE(&second[0]->gameObject(), gemB);
    EXPECT_EQ(&second[1]->gameObject(), gemA);
    EXPECT_EQ(&second[2]->gameObject(), gemB);
    // Two gem buttons from the first menu plus one new plain button make three children.
    EXPECT_EQ(menu->gameObject().children().size(), 3u) << "no gem button was made anew";
    // Shown again from the pool: the enable hook runs again and the new prices are set.
    EXPECT_EQ(gemShows, 4);
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(second[1])->gemCount, 5);
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(second[2])->gemCount, 6);
}

// The menu knows the response button of each pooled object; a pool reordered from outside
// must still hand out its objects in its own order, each with its own button.
TEST_F(ResponseMenuTest, APoolReorderedFromOutsideIsTakenInItsNewOrder) {
    const std::vector<GameObject*> first = OpenPoolMenu();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(DialogueDriver::Choose(0));
    onPaid();
    // Once the choice is paid, the first menu's buttons are back in the pool, so the swap below
    // touches idle objects before the second menu draws on them.
    ASSERT_EQ(menu->instantiatedButtonPool.size(), 2u);
    std::swap(menu->instantiatedButtonPool[0], menu->instantiatedButtonPool[1]);
    ASSERT_TRUE(DialogueDriver::Continue());
    ASSERT_TRUE(InMenu());
    const auto second = Shown();
    ASSERT_EQ(second.size(), 3u);
    // After the swap the pool reads second button, first button, and the gem choices take them in
    // that order.
    EXPECT_EQ(&second[1]->gameObject(), first[1]);
    EXPECT_EQ(&second[2]->gameObject(), first[0]);
    // Price and number follow the choice, not the object: the first gem choice costs 5 whichever
    // button it gets. Numbers count from zero, with the plain button at 0.
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(second[1])->gemCount, 5);
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(second[2])->gemCount, 6);
    EXPECT_EQ(second[1]->buttonNumber, 1);
    EXPECT_EQ(second[2]->buttonNumber, 2);
}

TEST_F(ResponseMenuTest, APositionedGemChoiceIsColouredButNotPriced) {
    GameObject* fixed = story_testing::ResponseTemplate<StandardUIResponseButton_Gem>().Instantiate(
        &menu->transform(), false);
    auto* fixedButton = fixed->GetComponent<StandardUIResponseButton_Gem>();
    // The position in this list is what "buttonPosition" refers to, so the first entry added
    // serves the choice with position 0.
    menu->buttons.emplace_back(fixedButton);
    OpenMenu("Positioned");
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // The authored button itself is shown, not a copy made from the template.
    EXPECT_EQ(shown[0], fixedButton);
    EXPECT_EQ(fixedButton->buttonImage->color, kColors[2].buttonColor);
    // The price of 8 in the conversation is not applied here: the count stays 0 and the label
    // keeps the "-" it got from the template.
    EXPECT_EQ(fixedButton->gemCount, 0);
    EXPECT_EQ(fixedButton->gemCountText->text, "-");
    EXPECT_EQ(shown[1]->buttonImage->color, kColors[0].buttonColor);
}

TEST_F(ResponseMenuTest, APlainChoiceProceedsThenPlaysTheClick) {
    OpenMenu("Kinds");
    ASSERT_TRUE(DialogueDriver::Choose(0));
    // The conversation advances first and the click follows, so the click hook runs when the next
    // line is already showing.
    EXPECT_EQ(log, (std::vector<std::string>{"line Thanks.", "click"}));
}

TEST_F(ResponseMenuTest, AnAdvertisementChoiceWaitsForTheRewardThenGrantsACrownAndProceeds) {
    OpenMenu("Kinds");
    ASSERT_TRUE(DialogueDriver::Choose(1));
    EXPECT_EQ(log, std::vector<std::string>{"ad Dialogue AD Button"});
    EXPECT_TRUE(InMenu()) << "no reward yet: the choice is not taken";

    // Without a reward the player may ask again.
    ASSERT_TRUE(DialogueDriver::Choose(1));
    EXPECT_TRUE(InMenu());
    log.clear();
    onReward();
    // The crown is granted before the conversation moves on.
    EXPECT_EQ(log, (std::vector<std::string>{"crown", "line Thanks.", "click"}));
}

TEST_F(ResponseMenuTest, ARewardAfterTheConversationMovedOnGrantsTheCrownOnly) {
    OpenMenu("Kinds");
    ASSERT_TRUE(DialogueDriver::Choose(1));
    DialogueManager::StopConversation();
    log.clear();
    // The callback outlives the conversation it was made for. The player still gets the crown, but
    // there is no line to show and no click.
    onReward();
    EXPECT_EQ(log, std::vector<std::string>{"crown"});
}

TEST_F(ResponseMenuTest, AGemChoiceAsksForItsPriceAndProceedsOnlyWhenPaid) {
    OpenMenu("Kinds");
    ASSERT_TRUE(DialogueDriver::Choose(2));
    EXPECT_EQ(log, std::vector<std::string>{"gem Dialogue Gem Button 7"});
    EXPECT_TRUE(InMenu());
    log.clear();
    onPaid();
    // No "crown" entry appears: unlike the advertisement button, a gem button does not call the
    // crown hook after payment.
    EXPECT_EQ(log, (std::vector<std::string>{"line Thanks.", "click"}));
}

TEST_F(ResponseMenuTest, HalfPriceGroupPaysTheHalfRoundedDown) {
    // Set before the menu opens, because the prices are worked out as the buttons are shown.
    fullPrice = false;
    OpenMenu("Pool");
    // 3 / 2 gives 1 here, and the second choice's 4 / 2 gives the 2 that is asked for below.
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(Shown()[0])->gemCount, 1);
    ASSERT_TRUE(DialogueDriver::Choose(1));
    EXPECT_EQ(log, std::vector<std::string>{"gem Dialogue Gem Button 2"});

    struct Case {
        int price;
        bool full;
        int charged;
    };
    const Case cases[] = {{7, false, 3}, {1, false, 0}, {0, false, 0}, {7, true, 7}, {1, true, 1}};
    // The press above was never paid, so the menu is still open and this button is still shown.
    auto* button = dynamic_cast<StandardUIResponseButton_Gem*>(Shown()[0]);
    for (const Case& c : cases) {
        fullPrice = c.full;
        // The price group is asked for on every call, so one button can run through all the cases;
        // 7 gives 3 in the half group and 7 in the full one.
        button->SetGemCount(c.price);
        EXPECT_EQ(button->gemCount, c.charged) << c.price << (c.full ? " full" : " half");
        EXPECT_EQ(button->gemCountText->text, std::to_string(c.charged));
    }
}

TEST_F(ResponseMenuTest, EmptyHooksLeavePaidChoicesUntakenAndPlainOnesSilent) {
    // Cleared before the menu opens, since the price hook is used while the buttons are being set
    // up.
    DialogueADAction::ShowAD = nullptr;
    DialogueADAction::ShowGem = nullptr;
    DialogueADAction::ClickButton = nullptr;
    DialogueADAction::GetFullPrice = nullptr;
    OpenMenu("Kinds");
    EXPECT_EQ(dynamic_cast<StandardUIResponseButton_Gem*>(Shown()[2])->gemCount, 7)
        << "without the price hook the price is not halved";
    // With no hook to grant anything the press is accepted but has no effect, so the menu stays
    // for the presses that follow.
    ASSERT_TRUE(DialogueDriver::Choose(1));
    ASSERT_TRUE(DialogueDriver::Choose(2));
    EXPECT_TRUE(InMenu());
    ASSERT_TRUE(DialogueDriver::Choose(0));
    EXPECT_EQ(log, std::vector<std::string>{"line Thanks."});
}

TEST_F(ResponseMenuTest, MissingOrWrongTemplatesLeaveTheirChoicesOutWithALog) {
    // Templates are found by kind, with plain at 0, advertisement at 1 and gem at 2. This list has
    // the wrong class at 1 and nothing at 2, one case of each failure.
    menu->buttonTemplates = {story_testing::ResponseTemplate<StandardUIResponseButton>(),
                             story_testing::ResponseTemplate<StandardUIResponseButton>()};
    OpenMenu("Kinds");
    std::vector<std::string> labels;
    for (auto* button : Shown()) labels.push_back(button->label->text);
    // Numbers are given to the buttons that are shown, so the plain choice that is tenth in the
    // full menu becomes number 2 here.
    EXPECT_EQ(labels, (std::vector<std::string>{"1. Plain", "2. Plain in colour x"}));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "template 1 makes no button of kind 1"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has no template 2"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no button for \"Gem\""));
}

}  // namespace
