/*
 * Fills a response menu with buttons and moves a keyboard selection over them. Showing a menu
 * first clears the last one, then numbers the responses that have a fixed button, then takes a
 * pooled or new template button for the others. Clearing returns made buttons to the pool. The
 * made and pooled objects each have a parallel list of component handles, matched by index, so
 * whatever adds to or removes from one list must do the same to the other. Selection, and callers
 * outside, work on the numbered list that ShownButtons rebuilds.
 */
#include "engine/dialogueui/DialogueMenuPanel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A made button's height, read without laying it out where its anchors share one height (the
// holder's height then adds nothing to its size).
float HeightOf(const RectTransform& rect) {
    return rect.anchorMin().y == rect.anchorMax().y ? rect.sizeDelta().y : rect.rect().height;
}

// Appends a handle of `object`, moving `known` along when it holds that object: making a handle
// again costs an atomic count.
template <class T>
void AppendHandle(std::vector<Handle<T>>& handles, Handle<T>& known, T* object) {
    // A null object still appends an entry, which keeps the parallel lists the same length.
    if (known == object) {
        handles.push_back(std::move(known));
    } else {
        handles.emplace_back(object);
    }
}

}  // namespace

void DialogueMenuPanel::ShowResponses(const Subtitle&, const std::vector<Response>& responses,
                                      DialogueUI* target) {
    // Set before Select, since ShownButtons returns an empty list while the menu is closed.
    open_ = true;
    gameObject().SetActive(true);
    SetResponseButtons(responses, target);
    Select(ShownButtons(), 0);
}

void DialogueMenuPanel::Update() {
    if (!open_) return;
    const InputState& input = Engine::Current().Input();
    const bool back = input.GetKeyDown(KeyCode::UpArrow) || input.GetKeyDown(KeyCode::LeftArrow);
    const bool on = input.GetKeyDown(KeyCode::DownArrow) || input.GetKeyDown(KeyCode::RightArrow);
    const bool choose = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space);
    // Frames without a key press stop here, before the list is rebuilt.
    if (!back && !on && !choose) return;
    const std::vector<DialogueResponseButton*>& shown = ShownButtons();
    if (shown.empty()) return;
    // The test for 0 matters because selected_ is unsigned and would wrap; the upper end is
    // clamped in Select.
    if (back && selected_ > 0) Select(shown, selected_ - 1);
    if (on) Select(shown, selected_ + 1);
    // Moving comes before choosing, so Down and Return in one frame take the newly selected
    // button.
    if (!choose) return;
    DialogueResponseButton* chosen = shown[selected_];
    // OnClick is called directly, past the Button, so interactability is tested here. It comes
    // last because handling the choice may clear the menu and its lists.
    if (const Button* button = chosen->button.Get(); button != nullptr && button->IsInteractable())
        chosen->OnClick();
}

void DialogueMenuPanel::Select(const std::vector<DialogueResponseButton*>& shown,
                               std::size_t index) {
    // With 3 buttons, index 3 becomes 2, so moving on from the last button stays there. An empty
    // list resets the selection to 0.
    selected_ = shown.empty() ? 0 : std::min(index, shown.size() - 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (Button* button = shown[i]->button.Get()) button->highlighted = i == selected_;
    }
}

void DialogueMenuPanel::HideResponses() {
    open_ = false;
    // The panel first: one walk takes it out with the buttons under it, which the clearing
    // then finds already inactive in the hierarchy.
    gameObject().SetActive(false);
    ClearResponseButtons();
}

const std::vector<DialogueResponseButton*>& DialogueMenuPanel::ShownButtons() const {
    // The result refers to one reused member: the next call overwrites it, so callers must not
    // keep it.
    std::vector<DialogueResponseButton*>& shown = shown_;
    shown.clear();
    if (!open_) return shown;
    const auto add = [&](DialogueResponseButton* button) {
        if (button != nullptr && button->gameObject().activeSelf() && button->buttonNumber >= 0) {
            shown.push_back(button);
        }
    };
    for (const auto& button : buttons) add(button.Get());
    for (std::size_t i = 0; i < instantiatedButtons.size(); ++i) {
        if (const GameObject* made = instantiatedButtons[i].Get()) add(MadeButton(i, *made));
    }
    // By number, stably: an insertion sort, as a menu has a handful of buttons, mostly in order
    // already (std::stable_sort would take a buffer from the heap).
    for (std::size_t i = 1; i < shown.size(); ++i) {
        DialogueResponseButton* button = shown[i];
        std::size_t at = i;
        // Fixed buttons are gathered in slot order but numbered in response order, so numbers may
        // arrive as 1, 0, 2; the 0 moves ahead of the 1 and the 2 stays. The strict comparison
        // keeps equal numbers in their gathered order.
        for (; at > 0 && shown[at - 1]->buttonNumber > button->buttonNumber; --at) {
            shown[at] = shown[at - 1];
        }
        shown[at] = button;
    }
    return shown;
}

void DialogueMenuPanel::SetResponseButtons(const std::vector<Response>& responses,
                                           DialogueUI* target) {
    ClearResponseButtons();
    int buttonNumber = 0;
    // Positioned responses take the first numbers. If only the third of three responses has a
    // fixed button, it gets 0 and the other two get 1 and 2.
    SetPositionedResponseButtons(responses, target, buttonNumber);
    for (const Response& response : responses) {
        if (HasPositionedButton(response)) continue;
        GameObject* object = InstantiateButton(0);
        auto* button = object != nullptr ? ResponseButtonOf(*object) : nullptr;
        if (button == nullptr) {
            Debug::LogError("Response menu " + gameObject().name +
                            ": its button template makes no response button; \"" + response.text +
                            "\" is left out");
            // Skipped before the number is advanced, so a response left out makes no gap in the
            // numbering.
            continue;
        }
        AddInstantiatedButton(*object);
        SetResponseButton(*button, response, target, buttonNumber++);
    }
}

GameObject* DialogueMenuPanel::InstantiateButton(std::size_t templateIndex) {
    for (std::size_t i = 0; i < instantiatedButtonPool.size(); ++i) {
        GameObject* pooled = instantiatedButtonPool[i].Get();
        const auto* button = pooled != nullptr ? PooledButton(i, *pooled) : nullptr;
        // Only a button made from the same template is reused. TakePooled also leaves its handles
        // in takenObject_ and taken_ for AddInstantiatedButton to move along.
        if (button != nullptr && button->templateIndex == templateIndex) return TakePooled(i);
    }
    if (templateIndex >= buttonTemplates.size() || !buttonTemplates[templateIndex]) return nullptr;
    GameObject* made = buttonTemplates[templateIndex].Instantiate(&Holder(), false);
    if (made == nullptr) return nullptr;
    if (auto* button = made->GetComponent<DialogueResponseButton>()) {
        // Recorded so that the pool can match this button to its template later.
        button->templateIndex = templateIndex;
    }
    return made;
}

void DialogueMenuPanel::SetResponseButton(DialogueResponseButton& button, const Response& response,
                                          DialogueUI* target, int buttonNumber) {
    button.gameObject().SetActive(true);
    button.response = response;
    button.target = target;
    button.buttonNumber = buttonNumber;
    button.SetClickable(response.enabled);
    if (autonumber) {
        // Labels count from 1 while buttonNumber counts from 0: number 0 with text "Yes" reads "1.
        // Yes".
        label_ = std::to_string(buttonNumber + 1);
        label_ += ". ";
        label_ += response.text;
        button.SetText(label_);
    } else {
        button.SetText(response.text);
    }
    // Numbers 0 to 8 map to Alpha1 to Alpha9, which relies on those key codes being consecutive;
    // from number 9 on there is no hotkey.
    const bool keyed = numberKeys && buttonNumber < 9;
    button.hotkey = keyed ? static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + buttonNumber)
                          : KeyCode::None;
}

void DialogueMenuPanel::ClearResponseButtons() {
    for (const auto& button : buttons) {
        if (DialogueResponseButton* fixed = button.Get()) {
            fixed->Clear();
            // Fixed buttons belong to the panel and are only switched off; the made ones below
            // move to the pool.
            fixed->gameObject().SetActive(false);
        }
    }
    for (std::size_t i = 0; i < instantiatedButtons.size(); ++i) {
        GameObject* made = instantiatedButtons[i].Get();
        // An object destroyed meanwhile is dropped here and never reaches the pool.
        if (made == nullptr) continue;
        DialogueResponseButton* button = MadeButton(i, *made);
        if (button != nullptr) button->Clear();
        made->SetActive(false);
        instantiatedButtonPool.push_back(std::move(instantiatedButtons[i]));
        // Pads or trims the handle list so the next append lands at the object's own index: with 3
        // objects pooled it is cut or filled to 2, and the new handle becomes index 2.
        pooledButtons_.resize(instantiatedButtonPool.size() - 1);
        Handle<DialogueResponseButton> unknown;
        AppendHandle(pooledButtons_, i < madeButtons_.size() ? madeButtons_[i] : unknown, button);
    }
    // Cleared only after the loop, which looks handles up by index in both lists.
    instantiatedButtons.clear();
    madeButtons_.clear();
}

DialogueResponseButton* DialogueMenuPanel::MadeButton(std::size_t index,
                                                      const GameObject& made) const {
    return KnownButton(madeButtons_, index, made);
}

DialogueResponseButton* DialogueMenuPanel::PooledButton(std::size_t index,
                                                        const GameObject& pooled) const {
    return KnownButton(pooledButtons_, index, pooled);
}

DialogueResponseButton* DialogueMenuPanel::KnownButton(
    const std::vector<Handle<DialogueResponseButton>>& known, std::size_t index,
    const GameObject& object) {
    if (index < known.size()) {
        // Components only join at the end, so while it lives it is still the first one.
        DialogueResponseButton* button = known[index].Get();
        // The owner test catches a handle that is out of step with its object; such a case, like a
        // dead or absent handle, falls back to the component lookup.
        if (button != nullptr && &button->gameObject() == &object) return button;
    }
    return object.GetComponent<DialogueResponseButton>();
}

GameObject* DialogueMenuPanel::TakePooled(std::size_t index) {
    // Moved out before the erase, so the handle outlives its pool slot.
    takenObject_ = std::move(instantiatedButtonPool[index]);
    GameObject* pooled = takenObject_.Get();
    instantiatedButtonPool.erase(instantiatedButtonPool.begin() +
                                 static_cast<std::ptrdiff_t>(index));
    if (index < pooledButtons_.size()) {
        taken_ = std::move(pooledButtons_[index]);
        // Erased at the same index as the object, or the handles after it would belong to the
        // wrong objects.
        pooledButtons_.erase(pooledButtons_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        // Drops the handle left from an earlier take.
        taken_ = nullptr;
    }
    return pooled;
}

DialogueResponseButton* DialogueMenuPanel::ResponseButtonOf(const GameObject& object) const {
    DialogueResponseButton* known = taken_.Get();
    // taken_ may still hold the button of an earlier object, so its owner is compared first.
    if (known != nullptr && &known->gameObject() == &object) return known;
    return object.GetComponent<DialogueResponseButton>();
}

void DialogueMenuPanel::SetPositionedResponseButtons(const std::vector<Response>& responses,
                                                     DialogueUI* target, int& buttonNumber) {
    for (const Response& response : responses) {
        if (!HasPositionedButton(response)) continue;
        SetResponseButton(*buttons[static_cast<std::size_t>(response.ButtonPosition())], response,
                          target, buttonNumber++);
    }
}

// Both passes of SetResponseButtons ask this, so a response is handled in exactly one of them. A
// position outside the list, or one whose slot is empty, sends the response to a template button.
bool DialogueMenuPanel::HasPositionedButton(const Response& response) const {
    const int position = response.ButtonPosition();
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    return position >= 0 && static_cast<std::size_t>(position) < buttons.size() &&
           buttons[static_cast<std::size_t>(position)];
}

void DialogueMenuPanel::AddInstantiatedButton(GameObject& button) {
    Transform& holder = Holder();
    float top = 0;
    for (const auto& object : instantiatedButtons) {
        if (GameObject* made = object.Get()) {
            // Summed before the new button joins the list, so it covers just those above it: two
            // buttons 40 high with a spacing of 10 give 100, and the new one is placed at y -100.
            if (RectTransform* rect = RectTransform::Of(*made)) top += HeightOf(*rect) + buttonSpacing;
        }
    }
    AppendHandle(instantiatedButtons, takenObject_, &button);
    madeButtons_.resize(instantiatedButtons.size() - 1);
    AppendHandle(madeButtons_, taken_, ResponseButtonOf(button));
    // A pooled button may still sit under an earlier holder.
    if (button.transform().parent() != &holder) button.transform().SetParent(&holder, false);
    // A reused button keeps its old place among its siblings, so it is moved to the end to match
    // the menu's order.
    button.transform().SetAsLastSibling();
    if (RectTransform* rect = RectTransform::Of(button)) {
        // Anchors and pivot at the top centre make the negative offset below count down from the
        // holder's top edge.
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -top});
    }
    button.SetActive(true);
}

Transform& DialogueMenuPanel::Holder() {
    Transform* holder = buttonTemplateHolder.Get();
    // Without a holder the buttons go directly under the panel.
    return holder != nullptr ? *holder : transform();
}

}  // namespace engine
