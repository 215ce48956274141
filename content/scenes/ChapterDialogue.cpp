/*
 * Builds a chapter's conversation interface and binds the signal that starts the conversation. The
 * engine's builder makes the interface, and its menu then receives three button templates, each a
 * Prefab holding a function that creates a button under a given parent. One template function
 * serves all three kinds; a decorating function adds the marks by which the advertisement and gem
 * buttons differ. Texts made or found here also get a ShowThaiFont component.
 */
#include "content/scenes/ChapterDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/dialogue/ActorNameOverride.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/StandardDialogueUIBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "shell/DialogueManagerSetLanguage.h"
#include "shell/base/chapter/ChapterStage.h"
#include "story/LocalizeActorName.h"
#include "story/ShowThaiFont.h"
#include "story/StandardUIMenuPanel.h"
#include "story/StandardUIResponseButton.h"
#include "story/StandardUIResponseButtonColor.h"
#include "story/StandardUIResponseButton_AD.h"
#include "story/StandardUIResponseButton_Gem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::StandardDialogueUIBuilder;

// Above the chapter's page, below the overlay's panels and offers.
constexpr int kDialogueSortingOrder = 5;
constexpr float kMarkWidth = 150;

// Plain, advertisement, gem, and a highlight that entries pick with "ButtonColor" 3.
const std::vector<ButtonColor> kButtonColors = {
    {{0.22f, 0.35f, 0.62f, 1}, {0.08f, 0.12f, 0.25f, 0.6f}},
    {{0.18f, 0.55f, 0.34f, 1}, {0.05f, 0.22f, 0.12f, 0.6f}},
    {{0.52f, 0.30f, 0.70f, 1}, {0.20f, 0.10f, 0.30f, 0.6f}},
    {{0.85f, 0.35f, 0.50f, 1}, {0.35f, 0.10f, 0.18f, 0.6f}},
};

// A text of its own at the right end of a response button.
engine::Text* Mark(GameObject& button, const std::string& name, float fromRight,
                   const std::string& caption) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name, &button.transform());
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    // Both anchors lie on the button's right edge and span its height, so a height delta of 0
    // makes the mark as tall as the button. With the pivot on the mark's own right edge, fromRight
    // is the gap between the two edges.
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 0.5f});
    rect->SetSizeDelta({kMarkWidth, 0});
    rect->SetAnchoredPosition({-fromRight, 0});
    auto* text = object->AddComponent<engine::Text>(caption);
    // The mark lies over the button, so it is kept out of pointer hits.
    text->raycastTarget = false;
    object->AddComponent<ShowThaiFont>();
    return text;
}

// A response button template of kind T: image, shadow, button and its numbered label.
template <class T>
engine::Prefab ResponseTemplate(void (*decorate)(GameObject&, T&)) {
    // The lambda captures only a function pointer, by value, so the template can be used long
    // after this call has returned. T must offer the members button and label.
    return engine::Prefab([decorate](engine::Transform* parent) {
        GameObject* object = StandardDialogueUIBuilder::MakeButton(
            "Response Button", parent, StandardDialogueUIBuilder::kResponseButtonSize, "");
        object->AddComponent<engine::Shadow>();
        auto* button = object->AddComponent<T>();
        button->button = object->GetComponent<engine::Button>();
        // Looked up before decorate runs, because decorate adds texts of its own and a later
        // search could meet a mark instead of the label.
        engine::Text* label = object->GetComponentInChildren<engine::Text>(true);
        label->gameObject().AddComponent<ShowThaiFont>();
        button->label = label;
        if (decorate != nullptr) decorate(*object, *button);
        return object;
    });
}

void MarkAdvertisement(GameObject& object, StandardUIResponseButton_AD&) {
    Mark(object, "AD Mark", 20, "AD");
}

void ShowPrice(GameObject& object, StandardUIResponseButton_Gem& button) {
    // The count sits directly left of the "gems" mark: that mark covers 20 to 170 from the right
    // edge, and the count starts at 20 + 150 = 170. The button keeps the count's text, which shows
    // "0" at first.
    button.gemCountText = Mark(object, "Gem Count", 20 + kMarkWidth, "0");
    Mark(object, "Gem Mark", 20, "gems");
}

}  // namespace

void BuildChapterDialogue(ChapterStage& stage, const std::string& conversation) {
    stage.gameObject().AddComponent<DialogueManagerSetLanguage>();

    GameObject* heroine = GameObject::Create(std::string(LocalizeActorName::kHeroineName));
    heroine->AddComponent<engine::ActorNameOverride>()->actorName =
        std::string(LocalizeActorName::kHeroineName);
    heroine->AddComponent<LocalizeActorName>();

    engine::StandardDialogueUI* ui =
        StandardDialogueUIBuilder::Build<StandardUIMenuPanel>(nullptr, kDialogueSortingOrder);
    // The cast holds because Build was given StandardUIMenuPanel as its menu type; the two must
    // change together.
    auto* menu = static_cast<StandardUIMenuPanel*>(ui->menuPanel.Get());
    menu->numberKeys = true;
    // The templates stand in the same order as the first three entries of kButtonColors.
    menu->buttonTemplates = {
        ResponseTemplate<StandardUIResponseButton>(nullptr),
        ResponseTemplate<StandardUIResponseButton_AD>(&MarkAdvertisement),
        ResponseTemplate<StandardUIResponseButton_Gem>(&ShowPrice),
    };
    menu->gameObject().AddComponent<StandardUIResponseButtonColor>()->buttonColors = kButtonColors;
    if (engine::StandardUISubtitlePanel* subtitle = ui->subtitlePanel.Get()) {
        // The panel and either of its texts may be absent; those present get the component.
        for (engine::Text* text : {subtitle->portraitName.Get(), subtitle->subtitleText.Get()}) {
            if (text != nullptr) text->gameObject().AddComponent<ShowThaiFont>();
        }
    }

    // The signal comes after this function has returned, so the lambda owns a copy of the title
    // and holds a handle, not a raw pointer, to a transform that may be destroyed first.
    const engine::Handle<engine::Transform> heroineTransform(&heroine->transform());
    stage.Bind(kConversationSignal, [conversation,
                                     heroineTransform](const engine::SignalArgument&) {
        engine::DialogueManager::StartConversation(conversation, nullptr, heroineTransform.Get());
    });
}
