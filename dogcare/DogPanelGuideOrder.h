#pragma once

// The steps of the dog-care tutorial, in the order they are taken.
enum class DogPanelGuideOrder {
    Interact = 0,
    Interact_item = 1,
    Feed = 2,
    Feed_Item = 3,
    Reward = 4,
    Exit = 5,
};
