#pragma once

#include <typeindex>

#include "story/StandardUIResponseButton.h"

// An advertisement choice: a tap asks for a rewarded advertisement; its reward grants one
// crown and takes the choice. Without the reward (none ready, closed early) the menu stays.
class StandardUIResponseButton_AD : public StandardUIResponseButton {
public:
    static constexpr const char* kPlacement = "Dialogue AD Button";

    std::type_index _GetType() const override { return typeid(StandardUIResponseButton_AD); }

    void OnClick() override;
};
