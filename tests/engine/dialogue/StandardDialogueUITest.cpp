/*
 * Plays the sample interview through the standard dialogue UI and compares what a player would see
 * and can press. The manager runs the conversation, the driver or the screen reader acts as the
 * player, and the texts read back from the screen show the result. Other tests look inside the
 * menu panel at how its buttons are made, pooled and reused, and how a subclass can choose another
 * template for some choices. Each test gets its own engine, UI and freshly loaded interview from
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleConversation.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/ActorNameOverride.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/DialogueDriver.h"
#include "engine/dialogueui/StandardDialogueUIBuilder.h"
#include "engine/ui/ScreenReader.h"
#include "support/TestEngine.h"

namespace {

using engine::DialogueDriver;
using engine::DialogueManager;
using engine::DialogueResponseButton;
using engine::GameObject;
using engine::ScreenItem;
using engine::ScreenReader;
using engine::StandardDialogueUIBuilder;

// Flattens the screen into strings in the reader's order, with buttons in brackets. A button that
// cannot be pressed gets a suffix, so a plain "[Continue]" in an expected list also checks that it
// can be tapped.
std::vector<std::string> Seen() {
    std::vector<std::string> seen;
    for (const ScreenItem& item : ScreenReader::Read()) {
        const bool button = item.kind == ScreenItem::Kind::Button;
        seen.push_back((button ? "[" : "") + item.label + (button ? "]" : "") +
                       (button && !item.pressable() ? " (not pressable)" : ""));
    }
    return seen;
}

// Holds its choice until it is paid for, the way a priced choice does.
class PricedButton : public DialogueResponseButton {
public:
    int clicks = 0;
    bool paid = false;

    // The base class is what takes the response, so an unpaid click is counted and goes no
    // further: the menu stays open and can be clicked again.
    void OnClick() override {
        ++clicks;
        if (paid) DialogueResponseButton::OnClick();
    }
};

// Picks the priced template for entries with a "ShowGem" field.
class PricedMenu : public engine::DialogueMenuPanel {
protected:
    void SetResponseButtons(const std::vector<engine::Response>& responses,
                            engine::DialogueUI* target) override {
        // Puts away the buttons of the previous menu first, so that they are in the pool when
        // InstantiateButton asks for one.
        ClearResponseButtons();
        int number = 0;
        // Choices with a fixed button are placed before the loop. The same counter then numbers
        // the rest.
        SetPositionedResponseButtons(responses, target, number);
        for (const engine::Response& response : responses) {
            // Already placed by the call above; without this check the choice would appear twice.
            if (HasPositionedButton(response)) continue;
            // The presence of the field decides, not its value: FindField gives a pointer, and a
            // null one means an ordinary choice.
            const bool priced = engine::FindField(response.destinationEntry->fields, "ShowGem");
            // The argument is an index into buttonTemplates. Index 1 exists once a test has pushed
            // the priced template, which must happen before a menu opens.
            GameObject* object = InstantiateButton(priced ? 1 : 0);
            AddInstantiatedButton(*object);
            SetResponseButton(*object->GetComponent<DialogueResponseButton>(), response, target,
                              number++);
        }
    }
};

// The members are built in the order they are declared, and that order matters: the engine must
// run before the UI is built, and the menu reference needs the finished UI.
struct StandardDialogueUITest : ::testing::Test {
    testing_support::TestEngine engine;
    engine::StandardDialogueUI* ui = StandardDialogueUIBuilder::Build();
    // Bound to the panel of the first UI. A test that destroys that UI must not use this reference
    // afterwards.
    engine::DialogueMenuPanel& menu = *ui->menuPanel;

    StandardDialogueUITest() {
        DialogueManager::SetDatabase(dialogue_test::LoadInterview());
        engine.Step();
    }

    // Returns every child of the panel, shown or pooled, in child order, so a test can tell a
    // reused button from a new one by its address.
    std::vector<GameObject*> MadeButtons() const {
        std::vector<GameObject*> made;
        for (const auto& child : menu.gameObject().children()) made.push_back(child.get());
        return made;
    }
};

TEST_F(StandardDialogueUITest, ScreenShowsTheLineThenTheNumberedChoicesAndNothingAfterTheEnd) {
    EXPECT_TRUE(Seen().empty());
    DialogueManager::StartConversation("Interview");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Mira", "Why are you here?", "[Continue]"}));
    ASSERT_TRUE(DialogueDriver::Continue());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"[1. For the job.]", "[2. I got lost.]", "Mira",
                                                "Why are you here?"}));
    EXPECT_EQ(DialogueDriver::ResponseCount(), 2u);
    // Continue has no effect while a choice is due, and Choose counts from 0, so with two choices
    // index 2 is out of range. Both return false and leave the menu open for the next step.
    EXPECT_FALSE(DialogueDriver::Continue());
    EXPECT_FALSE(DialogueDriver::Choose(2));
    ASSERT_TRUE(DialogueDriver::Choose(1));
    // The screen goes from the choice straight to Mira's reply; the player's own line is not shown
    // as a subtitle.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Mira", "Then please leave.", "[Continue]"}));
    // The first call moves on to "Goodbye.", the second ends the conversation because that entry
    // has no links.
    DialogueDriver::Continue();
    DialogueDriver::Continue();
    EXPECT_FALSE(DialogueManager::IsConversationActive());
    EXPECT_TRUE(Seen().empty());
}

// Presses by label through the screen, as a tap would, and steps the engine after each press so
// that it is handled before the next check.
TEST_F(StandardDialogueUITest, ATapOnAChoiceButtonTakesIt) {
    DialogueManager::StartConversation("Interview");
    ASSERT_TRUE(ScreenReader::Press("Continue").pressed);
    engine.Step(2);
    const auto press = ScreenReader::Press("1. For the job.");
    ASSERT_TRUE(press.pressed) << press.error;
    engine.Step(2);
    EXPECT_EQ(DialogueManager::CurrentState()->subtitle.text, "Good answer.");
    // The script of entry 2 raised trust from 0 to 1, so the tap took the choice itself and not
    // just the reply.
    EXPECT_EQ(DialogueManager::GetVariable("trust"), engine::DialogueValue(1));
}

TEST_F(StandardDialogueUITest, ClosingTheMenuPoolsItsButtonsAndTheNextMenuReusesThem) {
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    const std::vector<GameObject*> first = MadeButtons();
    ASSERT_EQ(first.size(), 2u);
    DialogueDriver::Choose(0);
    // The buttons move from the list in use to the pool. They stay children of the panel, hidden.
    EXPECT_TRUE(menu.instantiatedButtons.empty());
    ASSERT_EQ(menu.instantiatedButtonPool.size(), 2u);
    for (GameObject* button : first) {
        EXPECT_FALSE(button->activeSelf());
        // A pooled button must let go of its response, which points to an entry of the database.
        EXPECT_EQ(button->GetComponent<DialogueResponseButton>()->response.destinationEntry,
                  nullptr);
    }

    DialogueManager::SetVariable("hasBadge", true);
    // The first run still stands at "Good answer."; starting again begins from the first line, now
    // with the badge choice open.
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    // Two pooled buttons come back in order; only the third choice needs a new one.
    const std::vector<GameObject*> second = MadeButtons();
    // Three children in all: the two from before and one new, not two old and three new.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_TRUE(menu.instantiatedButtonPool.empty());
    // The choices come first on the screen, ahead of the speaker and the line, so index 2 is the
    // third choice.
    EXPECT_EQ(Seen()[2], "[3. Here is my badge.]");
    // Stacked, not piled on each other: every choice can be tapped.
    for (const ScreenItem& item : ScreenReader::Read()) {
        if (item.kind == ScreenItem::Kind::Button) {
            EXPECT_TRUE(item.pressable()) << item.label;
        }
    }
}

TEST_F(StandardDialogueUITest, ChoicesWithAButtonPositionTakeTheFixedButtonAndNumberFirst) {
    // A fixed button of the panel's design, low in the menu.
    GameObject* fixed = StandardDialogueUIBuilder::ResponseButton().Instantiate(&menu.transform());
    engine::RectTransform::Of(*fixed)->SetAnchoredPosition({0, -350});
    // The place in this list is what "buttonPosition" refers to: the badge entry has position 0
    // and gets this first button.
    menu.buttons.emplace_back(fixed->GetComponent<DialogueResponseButton>());
    DialogueManager::SetVariable("hasBadge", true);
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    EXPECT_TRUE(fixed->activeSelf());
    EXPECT_EQ(fixed->GetComponent<DialogueResponseButton>()->label->text, "1. Here is my badge.");
    EXPECT_EQ(menu.instantiatedButtons.size(), 2u);
    // The badge answer is the last link of its entry but is numbered 1, because positioned choices
    // are counted first. Choose(0) below follows the same numbering and so takes the badge.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"[1. Here is my badge.]", "[2. For the job.]",
                                                "[3. I got lost.]", "Mira", "Why are you here?"}));
    ASSERT_TRUE(DialogueDriver::Choose(0));
    // A button of the design is hidden when the menu closes.
    EXPECT_FALSE(fixed->activeSelf());
    EXPECT_EQ(DialogueManager::CurrentState()->subtitle.text, "Good answer.");
}

TEST_F(StandardDialogueUITest, SubclassesPickTemplatesPerChoiceAndThePoolKeepsThemApart) {
    // The fixture has already built a standard UI, which has to go before the one with the
    // subclassed menu is built. From here on the fixture's menu refers to a destroyed panel, so
    // the test uses priced instead.
    GameObject::DestroyImmediate(&ui->gameObject());
    ui = StandardDialogueUIBuilder::Build<PricedMenu>();
    auto& priced = *ui->menuPanel;
    // Becomes index 1, the one PricedMenu asks for; the builder's own template is index 0.
    priced.buttonTemplates.push_back(StandardDialogueUIBuilder::ResponseButton<PricedButton>());
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    auto shown = priced.ShownButtons();
    ASSERT_EQ(shown.size(), 2u);
    auto* gem = dynamic_cast<PricedButton*>(shown[1]);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(dynamic_cast<PricedButton*>(shown[0]), nullptr);

    // True tells that the button was clicked, not that the choice was taken, so the phase is
    // checked separately.
    EXPECT_TRUE(DialogueDriver::Choose(1));  // clicked, but held until paid
    EXPECT_EQ(gem->clicks, 1);
    EXPECT_TRUE(DialogueManager::CurrentState()->phase ==
                engine::ConversationState::Phase::ShowingMenu);
    gem->paid = true;
    DialogueDriver::Choose(1);
    EXPECT_EQ(DialogueManager::CurrentState()->subtitle.text, "Then please leave.");

    // The plain choice of the next menu must not get the pooled priced button.
    DialogueManager::SetVariable("hasBadge", true);
    // The pool now holds one plain and one priced button, and the menu needs two plain and one
    // priced. The gem choice gets its old button back, and the third choice gets a new plain one.
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    shown = priced.ShownButtons();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], gem);
    EXPECT_EQ(dynamic_cast<PricedButton*>(shown[0]), nullptr);
    EXPECT_EQ(dynamic_cast<PricedButton*>(shown[2]), nullptr);
}

TEST_F(StandardDialogueUITest, NumberKeysChooseWhenTurnedOn) {
    menu.numberKeys = true;
    DialogueManager::StartConversation("Interview");
    DialogueDriver::Continue();
    // The key for 2 stands for the second choice, index 1. The press is handled in the engine step
    // that follows.
    engine->Input().PressKey(engine::KeyCode::Alpha2);
    engine.Step();
    EXPECT_EQ(DialogueManager::CurrentState()->subtitle.text, "Then please leave.");
}

TEST_F(StandardDialogueUITest, TheSpeakersSceneOverrideNamesTheLine) {
    GameObject* mira = GameObject::Create("Mira");
    // The variable name is legal: override has its special meaning just after a member function's
    // declarator.
    auto* override = mira->AddComponent<engine::ActorNameOverride>();
    override->actorName = "Ms. Mira";
    DialogueManager::SetLanguage("th");
    // The scene object is passed as the speaker. Its component's name wins over the actor's Thai
    // name, "มิรา", while the line itself is still translated.
    DialogueManager::StartConversation("Interview", &mira->transform());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Ms. Mira", "มาทำไม", "[Continue]"}));
}

}  // namespace
