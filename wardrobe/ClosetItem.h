#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/base/save/DataManager.h"
#include "wardrobe/ReDressHook.h"

class ClothAndHandPanel;

// What the closet's outfit and hairstyle entries share: an entry is shown once its item is
// owned, and a tap on it wears the item through the re-dress hook, free.
template <class Data>
class ClosetItem : public engine::Component {
public:
    ClothAndHandPanel* mainPanel = nullptr;
    const Data* data = nullptr;
    // The item's catalogue index.
    int ID = 0;
    // The item's name on the entry (optional).
    engine::Handle<engine::Text> nameText;

protected:
    void Setup(ClothAndHandPanel* panel, bool isShow, const Data* entry, int id,
               engine::Button* button, engine::Image* icon,
               std::shared_ptr<const engine::Sprite> sprite) {
        mainPanel = panel;
        data = entry;
        ID = id;
        gameObject().SetActive(isShow);
        if (icon != nullptr) icon->sprite = std::move(sprite);
        if (nameText) nameText->text = entry->UnlockKey();
        if (button != nullptr) button->onClick.Add(this, [this] { Wear(); });
    }

    // Shows the entry when it is the item of that name.
    bool Reveal(const std::string& name) {
        if (data->UnlockKey() != name) return false;
        gameObject().SetActive(true);
        return true;
    }

    // A tap on the item already worn changes nothing.
    void Wear() {
        int& worn = LookIndex(*DataManager::_playerData);
        if (worn == ID) return;
        worn = ID;
        ReDressHook::ChangeClothesAction.Raise();
    }

private:
    // The look index of PlayerData this kind's entries set.
    virtual int& LookIndex(PlayerData& player) const = 0;
};
