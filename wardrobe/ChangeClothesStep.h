#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "shell/base/save/PlayerData.h"
#include "wardrobe/ChangeClothesItem.h"
#include "wardrobe/ChangeClothesType.h"
#include "wardrobe/PlayerReloadingData.h"

class ChangeClothesPanel;

// A step of the dress-up chooser: a row of slots showing the catalogue items the moment offers
// for one kind, and a Next button. Selecting a slot wears its item, unlocks it for good and
// re-dresses the avatars; the kinds differ only in their list, look field, prefix and fly-in.
class ChangeClothesStep : public engine::Component {
public:
    // What a slot shows of a catalogue entry.
    struct Offer {
        ReloadBuyType buyType;
        const std::string& unlockKey;
        int price;
        std::shared_ptr<const engine::Sprite> icon;
    };

    engine::Handle<engine::Button> nextStepButton;
    std::vector<engine::Handle<ChangeClothesItem>> cc_Items;
    ChangeClothesPanel* mainPanel = nullptr;
    // The offered catalogue indices.
    std::vector<int> data;
    // The catalogue index chosen last in this step; -1 before any.
    int selectIndex = -1;

    virtual ChangeClothesType Kind() const = 0;
    // The analytics prefix of its slots, "CC_Outfit".
    virtual const char* Prefix() const = 0;

    void Init(ChangeClothesPanel* mainPanel);
    void Show();
    // Fills the slots from the offered indices; an empty list leaves them as they were.
    void DataInit(const std::vector<int>& list);
    void NextStepButton();
    // The select operation: slot position `index` of the offered list.
    void Select(int index);
    // The step offers a catalogue item at slot position `index`.
    bool Offers(int index) const;

protected:
    virtual std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const = 0;
    virtual Offer OfferOf(const PlayerReloadingData& catalogue, int index) const = 0;
    virtual int& LookField(PlayerData& player) const = 0;
    // The closet's fly-in for a newly owned item of this kind; none for most kinds.
    virtual const std::function<void(int, engine::Vector3)>* FlyIn() const { return nullptr; }
};
