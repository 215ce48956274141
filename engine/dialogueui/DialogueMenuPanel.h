#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/dialogue/DialogueUI.h"
#include "engine/dialogue/Response.h"
#include "engine/dialogue/Subtitle.h"
#include "engine/dialogueui/DialogueResponseButton.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The response menu: one button per choice. Choices authored with a button position go to the
// fixed buttons of the panel's design (`buttons`); the others get buttons made from a template
// under the template holder, stacked from its top. Closing the menu deactivates its made
// buttons and moves them into the pool, from which later menus take them before making new
// ones. Subclasses can pick a template per response (InstantiateButton) and fill buttons their
// own way (SetResponseButtons, SetResponseButton).
//
// The keyboard works the menu too: the number keys choose the response of that number
// (`numberKeys`), the arrows move the selection (shown highlighted; the first response when the
// menu opens), Return or Space choose the selected response.
class DialogueMenuPanel : public Component {
public:
    // Response button templates; the standard menu makes its buttons from the first.
    std::vector<Prefab> buttonTemplates;
    // The parent of made buttons; the panel's own object when unset.
    Handle<Transform> buttonTemplateHolder;
    // The fixed buttons, by button position.
    std::vector<Handle<DialogueResponseButton>> buttons;
    // The made buttons of the menu shown, in order.
    std::vector<Handle<GameObject>> instantiatedButtons;
    // Released buttons waiting for reuse, oldest first.
    std::vector<Handle<GameObject>> instantiatedButtonPool;
    // Labels start with the choice's number, "1. ".
    bool autonumber = true;
    // The number keys 1 to 9 choose too.
    bool numberKeys = false;
    // Vertical gap between stacked buttons.
    float buttonSpacing = 20;

    // Opens the menu with `responses`; their buttons select on `target`.
    virtual void ShowResponses(const Subtitle& subtitle, const std::vector<Response>& responses,
                               DialogueUI* target);
    virtual void HideResponses();
    // The buttons of the menu shown, in number order; the list holds until the next call.
    const std::vector<DialogueResponseButton*>& ShownButtons() const;
    // The index in ShownButtons() of the selected response.
    std::size_t SelectedIndex() const { return selected_; }

protected:
    // Releases the previous buttons, fills the fixed buttons, then makes and fills one button
    // for each remaining response.
    virtual void SetResponseButtons(const std::vector<Response>& responses, DialogueUI* target);
    // A button made from template `templateIndex`: a pooled one made from it, else a new
    // (inactive) copy under the holder. Null when there is no such template.
    virtual GameObject* InstantiateButton(std::size_t templateIndex);
    // Shows `response` on `button`: label (numbered), clickable when enabled, target, number.
    virtual void SetResponseButton(DialogueResponseButton& button, const Response& response,
                                   DialogueUI* target, int buttonNumber);

    // Deactivates the fixed buttons, and the made ones into the pool.
    void ClearResponseButtons();
    // Fills the fixed buttons of the responses that name one; `buttonNumber` counts on.
    void SetPositionedResponseButtons(const std::vector<Response>& responses, DialogueUI* target,
                                      int& buttonNumber);
    bool HasPositionedButton(const Response& response) const;
    // Adds a made button to the menu: the holder's last child, below the buttons before it,
    // active.
    void AddInstantiatedButton(GameObject& button);
    // The response button of pooled button `index` (the object `pooled`), as known when it went
    // into the pool while that one is still there, else looked up again.
    DialogueResponseButton* PooledButton(std::size_t index, const GameObject& pooled) const;
    // Takes pooled button `index` out of the pool; its response button stays known for
    // ResponseButtonOf.
    GameObject* TakePooled(std::size_t index);
    // The first response button of `object`, known without a lookup when the object was the
    // last taken from the pool.
    DialogueResponseButton* ResponseButtonOf(const GameObject& object) const;
    Transform& Holder();

    void Update() override;

private:
    // Selects the shown button at `index` (clamped) and highlights it alone.
    void Select(const std::vector<DialogueResponseButton*>& shown, std::size_t index);
    // The response button of made button `index` (the object `made`), as found when it joined
    // the menu while that one is still there, else looked up again.
    DialogueResponseButton* MadeButton(std::size_t index, const GameObject& made) const;
    // `known[index]` when it is still the response button of `object`, else a lookup.
    static DialogueResponseButton* KnownButton(
        const std::vector<Handle<DialogueResponseButton>>& known, std::size_t index,
        const GameObject& object);

    bool open_ = false;
    std::size_t selected_ = 0;
    // Kept between calls so that listing the buttons and labelling them allocate nothing.
    mutable std::vector<DialogueResponseButton*> shown_;
    // Beside instantiatedButtons: the response button of each, looked up as it joined.
    std::vector<Handle<DialogueResponseButton>> madeButtons_;
    // Beside instantiatedButtonPool: the response button of each, as known when it was pooled.
    std::vector<Handle<DialogueResponseButton>> pooledButtons_;
    // The button last taken from the pool and its response button, moved along (handles are
    // not made again) as it joins the menu.
    Handle<GameObject> takenObject_;
    Handle<DialogueResponseButton> taken_;
    std::string label_;
};

}  // namespace engine
