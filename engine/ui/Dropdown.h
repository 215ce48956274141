#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

// A choice among option texts. A tap opens the option list below it (above it when there is
// no room below), drawn above everything else with a touch blocker behind it; choosing an
// option sets `value` and closes the list, a touch beside the list only closes it. The list's
// entries are buttons named "Item <index>: <text>" with the option text as their label.
class Dropdown : public Selectable {
public:
    static constexpr int kListSortingOrder = 30000;

    Dropdown() : Selectable(PointerEvents::Click) {}

    std::vector<DropdownOption> options;
    // Shows the chosen option's text.
    Handle<Text> captionText;
    Hook<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; tells the listeners when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<DropdownOption>& more);
    // Empties the list and resets the value to 0, telling no listener.
    void ClearOptions();
    // Puts the chosen option's text into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    int value_ = 0;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

}  // namespace engine
