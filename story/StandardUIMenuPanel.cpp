/*
 * Builds the buttons of a response menu, taking class, template and colour from the fields of each
 * choice's destination entry. SetResponseButtons clears the old buttons, handles the positioned
 * ones, then gives each remaining choice a kind, a pooled or newly made button, and its text,
 * colour and price. The kind number is at once the template index, the key to the button class in
 * ClassOfKind and the default index into the colour list, so all three must keep the same order.
 */
#include "story/StandardUIMenuPanel.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/dialogue/Field.h"
#include "story/StandardUIResponseButton.h"
#include "story/StandardUIResponseButton_AD.h"
#include "story/StandardUIResponseButton_Gem.h"

namespace {

constexpr std::string_view kShowAD = "ShowAD";
constexpr std::string_view kShowGem = "ShowGem";
constexpr std::string_view kButtonColor = "ButtonColor";

// A decimal integer, blanks around it allowed; nothing else.
std::optional<int> ParseInt(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    // At least one non-blank character exists here, so the second search succeeds too. For " 12 "
    // the first index is 1 and the last 2, and the length 2 - 1 + 1 = 2 leaves "12".
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars accepts a leading minus but rejects a plus, so "+5" has to lose its sign first.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets the error, and trailing text as in "12a" stops the parse
    // before the end. Both give no value, as does a lone "+", which leaves nothing to parse.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The span copies nothing, so it and pointers taken from it are good only while the entry keeps
// its fields. A choice without a destination gives an empty span, which callers can search without
// a check of their own.
std::span<const engine::Field> FieldsOf(const engine::Response& response) {
    if (response.destinationEntry == nullptr) return {};
    return response.destinationEntry->fields;
}

// The first StandardUIResponseButton of `object`, from its first response button when that is
// one (nothing of the class can come before it then).
StandardUIResponseButton* StandardButtonOf(const engine::GameObject& object,
                                           engine::DialogueResponseButton* first) {
    if (first != nullptr) {
        if (auto* own = engine::ComponentAs<StandardUIResponseButton>(*first)) return own;
    }
    return object.GetComponent<StandardUIResponseButton>();
}

}  // namespace

void StandardUIMenuPanel::Awake() {
    engine::DialogueMenuPanel::Awake();
    // ColorFor repeats this lookup while the handle is empty, so a colour list added later is
    // still found.
    buttonColor = GetComponent<StandardUIResponseButtonColor>();
}

// Both strings are written on either path, so a plain choice never leaves the caller with text
// from an earlier call.
int StandardUIMenuPanel::GetButtonIndex(const engine::Response& response, std::string& title,
                                        std::string& value) {
    const engine::Field* field = KindField(response);
    if (field != nullptr) {
        title = field->title;
        value = field->value;
    } else {
        title.clear();
        value.clear();
    }
    return KindOf(field);
}

const engine::Field* StandardUIMenuPanel::KindField(const engine::Response& response) {
    for (const engine::Field& field : FieldsOf(response)) {
        // Field order decides when an entry has both titles: with "ShowGem" listed before "ShowAD"
        // the choice is a gem choice.
        if (field.title == kShowAD || field.title == kShowGem) return &field;
    }
    return nullptr;
}

// Expects a result of KindField: every title other than "ShowAD" counts as gem here, so another
// field would be misread.
int StandardUIMenuPanel::KindOf(const engine::Field* kindField) {
    if (kindField == nullptr) return Plain;
    return kindField->title == kShowAD ? Advertisement : Gem;
}

void StandardUIMenuPanel::SetResponseButtons(const std::vector<engine::Response>& responses,
                                             engine::DialogueUI* target) {
    ClearResponseButtons();
    int buttonNumber = 0;
    SetPositionedResponseButtons(responses, target, buttonNumber);
    for (const engine::Response& response : responses) {
        // A choice that already sits on a positioned button would otherwise appear twice.
        if (HasPositionedButton(response)) continue;
        const engine::Field* kindField = KindField(response);
        const int kind = KindOf(kindField);
        engine::GameObject* object = InstantiateButton(static_cast<std::size_t>(kind));
        auto* button = object != nullptr ? StandardButtonOf(*object, ResponseButtonOf(*object))
                                         : nullptr;
        // A choice that is left out uses up no number, because buttonNumber rises only when a
        // button is filled in. If the second of three choices fails, the third gets the number the
        // second would have had.
        if (button == nullptr) {
            engine::Debug::LogError("Response menu " + gameObject().name + ": no button for \"" +
                                    response.text + "\"; it is left out");
            continue;
        }
        // Activating it shows a gem button (its enable hook) before its price is set.
        AddInstantiatedButton(*object);
        SetResponseButton(*button, response, target, buttonNumber++);
        if (kind != Gem) continue;
        // kindField is not null here: KindOf turns null into Plain, and only Gem gets past the
        // check above.
        const std::string_view value = kindField->value;
        const std::optional<int> price = ParseInt(value);
        if (!price) {
            engine::Debug::LogWarning("Gem choice \"" + response.text + "\": price \"" +
                                      std::string(value) + "\" is not a whole number; it costs 0");
        }
        // The price is set even when the text could not be read, since a pooled button would
        // otherwise keep the gemCount of its previous choice.
        if (auto* gem = engine::ComponentAs<StandardUIResponseButton_Gem>(*button)) {
            gem->SetGemCount(price.value_or(0));
        }
    }
}

// Names the exact class for a kind. The advertisement and gem buttons derive from the plain one,
// so a mere cast could not tell them from a plain button; callers compare this with _GetType
// instead.
std::type_index StandardUIMenuPanel::ClassOfKind(int kind) {
    switch (kind) {
        case Advertisement:
            return typeid(StandardUIResponseButton_AD);
        case Gem:
            return typeid(StandardUIResponseButton_Gem);
        default:
            return typeid(StandardUIResponseButton);
    }
}

engine::GameObject* StandardUIMenuPanel::InstantiateButton(std::size_t position) {
    // The position is unsigned, so this one test covers both ends of the range; a negative number
    // converted to it would be huge and is refused as well.
    if (position > Gem) {
        engine::Debug::LogError("Response menu " + gameObject().name + ": no button kind " +
                                std::to_string(position));
        return nullptr;
    }
    const std::type_index wanted = ClassOfKind(static_cast<int>(position));
    // The pool is searched before anything is created. Entries whose object is gone, or whose
    // button is of another class, are passed over, and the first exact match is taken.
    for (std::size_t i = 0; i < instantiatedButtonPool.size(); ++i) {
        engine::GameObject* pooled = instantiatedButtonPool[i].Get();
        const auto* button = pooled != nullptr ? StandardButtonOf(*pooled, PooledButton(i, *pooled))
                                               : nullptr;
        if (button != nullptr && button->_GetType() == wanted) return TakePooled(i);
    }
    if (position >= buttonTemplates.size() || !buttonTemplates[position]) {
        engine::Debug::LogError("Response menu " + gameObject().name + " has no template " +
                                std::to_string(position));
        return nullptr;
    }
    engine::GameObject* made = buttonTemplates[position].Instantiate(&Holder(), false);
    auto* button = made != nullptr ? made->GetComponent<StandardUIResponseButton>() : nullptr;
    if (button == nullptr || button->_GetType() != wanted) {
        engine::Debug::LogError("Response menu " + gameObject().name + ": template " +
                                std::to_string(position) + " makes no button of kind " +
                                std::to_string(position));
        // The rejected copy was already created under the holder, so it has to be destroyed rather
        // than just forgotten.
        if (made != nullptr) engine::GameObject::Destroy(made);
        return nullptr;
    }
    button->templateIndex = position;
    return made;
}

void StandardUIMenuPanel::SetResponseButton(engine::DialogueResponseButton& button,
                                            const engine::Response& response,
                                            engine::DialogueUI* target, int buttonNumber) {
    engine::DialogueMenuPanel::SetResponseButton(button, response, target, buttonNumber);
    auto* own = engine::ComponentAs<StandardUIResponseButton>(button);
    // A response button that is not of the game's own class keeps the colours it has.
    if (own == nullptr) return;
    if (const ButtonColor* color = ColorFor(response)) {
        own->SetButtonColor(color->buttonColor, color->shadowColor);
    }
}

// The result points into the list's own vector, so use it at once and do not keep it across
// changes to the list.
const ButtonColor* StandardUIMenuPanel::ColorFor(const engine::Response& response) {
    if (!buttonColor) buttonColor = GetComponent<StandardUIResponseButtonColor>();
    const StandardUIResponseButtonColor* list = buttonColor.Get();
    if (list == nullptr || list->buttonColors.empty()) return nullptr;
    const std::vector<ButtonColor>& colors = list->buttonColors;
    // Gives null for an index outside the list. The sign is tested before the cast, so -1 cannot
    // turn into a large unsigned index.
    const auto at = [&](int index) -> const ButtonColor* {
        return index >= 0 && static_cast<std::size_t>(index) < colors.size()
                   ? &colors[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    const ButtonColor* kindColor = at(KindOf(KindField(response)));
    // A list shorter than the number of kinds falls back to its first entry: with two colours, a
    // gem choice (index 2) takes entry 0.
    if (kindColor == nullptr) kindColor = &colors.front();
    if (const engine::Field* field = engine::FindField(FieldsOf(response), kButtonColor)) {
        // With three colours, "2" gives even a plain choice the gem colour, while "3" or "red"
        // only logs the warning and leaves the colour of the kind.
        if (const std::optional<int> index = ParseInt(field->value); index && at(*index)) {
            return at(*index);
        }
        engine::Debug::LogWarning("Choice \"" + response.text + "\": \"ButtonColor\" \"" +
                                  std::string(field->value) + "\" is not an entry of the " +
                                  std::to_string(colors.size()) +
                                  " colours; it takes the colour of its kind");
    }
    return kindColor;
}
