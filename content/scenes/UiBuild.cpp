/*
 * Makes the interface objects that scenes are put together from. Canvas makes a root; Rect and
 * Fill make empty objects under a parent, which must not be null, and the picture, label and
 * button builders add their components on top of those. Texts of labels and buttons go through one
 * helper, so both are localised in the same way.
 */
#include "content/scenes/UiBuild.h"

#include "engine/localization/LocalizedLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "story/ShowThaiFont.h"

namespace UiBuild {

namespace {
constexpr engine::Color kButtonColor{0.95f, 0.85f, 0.9f, 1};
}  // namespace

engine::GameObject* Canvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, nullptr);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Positions and sizes passed to the other builders are in units of this resolution, which the
    // scaler fits to the real screen.
    scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object =
        engine::GameObject::Create<engine::RectTransform>(name, &parent->transform());
    engine::RectTransform* rect = engine::RectTransform::Of(*object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

engine::GameObject* Fill(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object =
        engine::GameObject::Create<engine::RectTransform>(name, &parent->transform());
    // Stretches with the parent, so a later change of the parent's size needs no update here.
    engine::RectTransform::Of(*object)->FillParent();
    return object;
}

engine::GameObject* Picture(const std::string& name, engine::GameObject* parent,
                            engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::GameObject* object = Rect(name, parent, position, size);
    object->AddComponent<engine::Image>()->color = color;
    return object;
}

namespace {

// A text whose authored caption is a term of the localisation table: it shows the term's text
// in the current language (the caption itself when the table has no such term), in the font
// for that language.
engine::Text* LocalizedText(engine::GameObject& object, const std::string& caption) {
    auto* text = object.AddComponent<engine::Text>(caption);
    // An empty caption marks a text that other code fills in, so it gets no term to look up.
    if (!caption.empty()) object.AddComponent<engine::LocalizedLabel>()->term = caption;
    object.AddComponent<ShowThaiFont>();
    return text;
}

}  // namespace

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                    engine::Vector2 size, const std::string& text, int fontSize) {
    auto* label = LocalizedText(*Rect(name, parent, position, size), text);
    label->fontSize = fontSize;
    label->color = engine::Color::Black();
    // A label lying over a button would otherwise take the press itself.
    label->raycastTarget = false;
    return label;
}

engine::Button* LabelledButton(const std::string& name, engine::GameObject* parent,
                               engine::Vector2 position, engine::Vector2 size,
                               const std::string& label) {
    // Picture and button share one object and the caption is a child named Label. MakeEpisodeEntry
    // relies on this when it fetches the image from the button's object and the text from its
    // children.
    engine::GameObject* object = Picture(name, parent, position, size, kButtonColor);
    auto* button = object->AddComponent<engine::Button>();
    auto* text = LocalizedText(*Fill("Label", object), label);
    text->color = engine::Color::Black();
    // The caption covers the whole button, so presses have to pass through it to the picture.
    text->raycastTarget = false;
    return button;
}

}  // namespace UiBuild
