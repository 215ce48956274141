/*
 * Builds the interface's object tree and links its parts through the handles of their components.
 * BuildLayout makes the root, the panel root and the subtitle panel, but hands the menu object
 * back bare, for Build to add a menu panel of the chosen class and store it in the interface. The
 * panels are left inactive until a conversation shows them.
 */
#include "engine/dialogueui/StandardDialogueUIBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.85f};
constexpr Color kButtonColor{0.22f, 0.35f, 0.62f, 1};

GameObject* MakeRect(const std::string& name, Transform* parent) {
    return GameObject::Create<RectTransform>(name, parent);
}

// Along an axis where the anchors differ, the size is added to the span between them: -40 across a
// 1080 wide parent gives 1040. Where they coincide it is the size itself.
void Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
           Vector2 position) {
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// Labels read the touches of the control below them as the control's.
Text* MakeLabel(const std::string& name, Transform* parent, int fontSize) {
    GameObject* object = MakeRect(name, parent);
    auto* text = object->AddComponent<Text>();
    text->fontSize = fontSize;
    text->raycastTarget = false;
    return text;
}

}  // namespace

GameObject* StandardDialogueUIBuilder::MakeButton(const std::string& name, Transform* parent,
                                                  Vector2 size, const std::string& caption) {
    GameObject* object = MakeRect(name, parent);
    RectTransform::Of(*object)->SetSizeDelta(size);
    object->AddComponent<Image>()->color = kButtonColor;
    object->AddComponent<Button>();
    Text* label = MakeLabel("Text", &object->transform(), 36);
    label->text = caption;
    RectTransform::Of(*label)->FillParent();
    return object;
}

StandardDialogueUI* StandardDialogueUIBuilder::BuildLayout(Transform* parent, int sortingOrder,
                                                           GameObject*& menuObject) {
    GameObject* root = MakeRect("Dialogue UI", parent);
    // Under a parent the root relies on the canvas above it, and `sortingOrder` goes unused.
    if (parent == nullptr) {
        auto* canvas = root->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
    } else {
        RectTransform::Of(*root)->FillParent();
    }
    auto* ui = root->AddComponent<StandardDialogueUI>();

    GameObject* panels = MakeRect("Panels", &root->transform());
    RectTransform::Of(*panels)->FillParent();
    ui->panelRoot = panels;

    menuObject = MakeRect("Response Menu", &panels->transform());
    // The subtitle panel below spans 40 to 440, so starting at 480 leaves a gap of 40. The height
    // of 1000 holds seven default buttons: 7 * 120 + 6 * 20 = 960.
    Place(*menuObject, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 1000}, {0, 480});

    GameObject* subtitle = MakeRect("Subtitle Panel", &panels->transform());
    Place(*subtitle, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 400}, {0, 40});
    subtitle->AddComponent<Image>()->color = kPanelColor;
    auto* subtitlePanel = subtitle->AddComponent<StandardUISubtitlePanel>();
    Text* name = MakeLabel("Actor Name", &subtitle->transform(), 40);
    Place(name->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {-60, 70}, {0, -20});
    Text* line = MakeLabel("Subtitle Text", &subtitle->transform(), 36);
    // The text is 400 - 210 = 190 high and centred 15 above the middle, so it spans 120 to 310
    // from the panel's bottom: above the button, which ends at 110, and up to the name, which
    // starts at 310.
    Place(line->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -210}, {0, 15});
    GameObject* next = MakeButton("Continue Button", &subtitle->transform(), {260, 90}, "Continue");
    Place(*next, {1, 0}, {1, 0}, {1, 0}, {260, 90}, {-30, 20});
    subtitlePanel->portraitName = name;
    subtitlePanel->subtitleText = line;
    // StandardDialogueUI::Awake adds its listener through this handle, so it must be set before
    // that runs.
    subtitlePanel->continueButton = next->GetComponent<Button>();
    ui->subtitlePanel = subtitlePanel;

    // The menu and subtitle are switched off themselves too, since Open activates the panel root
    // alone and would otherwise show both empty.
    menuObject->SetActive(false);
    subtitle->SetActive(false);
    panels->SetActive(false);
    return ui;
}

}  // namespace engine
