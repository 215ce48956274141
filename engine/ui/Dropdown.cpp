/*
 * Builds the option list out of scene objects when it opens and destroys them when it closes. Show
 * makes two layers: a blocker under the root canvas and the list under the drop-down's own
 * rectangle. Their buttons call back into SetValue and Hide. Set clamps the index, refreshes the
 * caption and raises the event last, so listeners already see the new value and text.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// An object with its own drawing layer and touch receiver.
GameObject* CreateLayer(const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<GraphicRaycaster>();
    return object;
}

// Null is accepted, so Hide may run with nothing open. Switching the object off first takes it out
// of use whenever the destruction itself happens.
void Vanish(GameObject* object) {
    if (object == nullptr) return;
    if (object->activeInHierarchy()) object->SetActive(false);
    GameObject::Destroy(object);
}
}  // namespace

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none, last is -1 and std::clamp may
    // not be called with its bounds reversed, so the value is 0.
    const int last = static_cast<int>(options.size()) - 1;
    const int clamped = last < 0 ? 0 : std::clamp(index, 0, last);
    const bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (caption == nullptr) return;
    // The options are public and can shrink without value_ following, so a value past the end
    // gives an empty caption, as does 0 with no options.
    const auto index = static_cast<std::size_t>(value_);
    caption->text = index < options.size() ? options[index].text : std::string();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    RectTransform* own = RectTransform::Of(*this);
    const Canvas* canvas = own != nullptr ? own->canvas() : nullptr;
    const Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // A second Show while open would overwrite the handles and leave the first list with nobody to
    // close it.
    if (IsExpanded() || options.empty() || root == nullptr) return;

    // One order below the list, 29999 against 30000, so the entries get their touches before the
    // blocker does.
    GameObject* blocker = CreateLayer("Blocker", root->rectTransform(), kListSortingOrder - 1);
    RectTransform::Of(*blocker)->FillParent();
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<Button>()->onClick.Add(this, [this] { Hide(); });
    blocker_ = blocker;

    const float itemHeight = own->rect().height;
    GameObject* list = CreateLayer("Dropdown List", own, kListSortingOrder);
    RectTransform* listRect = RectTransform::Of(*list);
    // Hung by its top edge from the drop-down's bottom edge and equally wide. Three options on a
    // drop-down 40 high make a list 120 high.
    listRect->SetAnchorMin({0, 0});
    listRect->SetAnchorMax({1, 0});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
    listRect->SetAnchoredPosition({0, 0});
    list->AddComponent<Image>();
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create<RectTransform>(
            "Item " + std::to_string(i) + ": " + options[i].text, listRect);
        RectTransform* itemRect = RectTransform::Of(*item);
        itemRect->SetAnchorMin({0, 1});
        itemRect->SetAnchorMax({1, 1});
        itemRect->SetPivot({0.5f, 1});
        itemRect->SetSizeDelta({0, itemHeight});
        // Counted down from the list's top: at a height of 40, item 2 sits at -80.
        itemRect->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>(options[i].image);
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.Add(this, [this, index] {
            SetValue(index);
            Hide();
        });
        GameObject* label = GameObject::Create<RectTransform>("Item Label", itemRect);
        RectTransform::Of(*label)->FillParent();
        label->AddComponent<Text>(options[i].text);
    }
    if (listRect->screenRect().yMin() < 0) {  // no room below: open upwards
        // Only the vertical anchors and the pivot flip, so the list's bottom edge now rests on the
        // drop-down's top edge.
        listRect->SetAnchors({listRect->anchorMin().x, 1}, {listRect->anchorMax().x, 1});
        listRect->SetPivot({listRect->pivot().x, 0});
        listRect->SetAnchoredPosition({0, 0});
    }
    list_ = list;
}

void Dropdown::Hide() {
    Vanish(list_.Get());
    Vanish(blocker_.Get());
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under the drop-down, so it would stay and go on
    // taking touches.
    Hide();
}

}  // namespace engine
