#pragma once

#include <typeindex>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "story/StandardUIResponseButton.h"

// A gem choice: a tap pays `gemCount` gems (granting two crowns) and takes the choice; with too
// few gems the out-of-gems offer opens and the menu stays.
class StandardUIResponseButton_Gem : public StandardUIResponseButton {
public:
    static constexpr const char* kPlacement = "Dialogue Gem Button";

    // Shows the price.
    engine::Handle<engine::Text> gemCountText;
    // The price shown and charged.
    int gemCount = 0;

    std::type_index _GetType() const override { return typeid(StandardUIResponseButton_Gem); }

    // Stores and shows the price, halved (fraction dropped) for the half-price group. A
    // negative price is an authoring fault and counts as 0.
    void SetGemCount(int gemCount);

    void OnClick() override;

protected:
    // Every time the button shows, also when it comes back from the pool.
    void OnEnable() override;
};
