#pragma once

#include <array>

#include "wardrobe/ChangeClothesType.h"

// One step of the meeting dress-up, as the chapter plays it.
struct MeetingStep {
    ChangeClothesType kind;
    // The catalogue entries of slots 1, 2 and 3.
    std::array<int, 3> entries;
    // The advertisement placement of each slot; null for a free slot.
    std::array<const char*, 3> placements;
    // Seconds of game time from Show until the step appears.
    double showDelay;
    // The close-up camera goes on when the step is shown, and off with its Next.
    bool cameraOnAtShow;
    bool cameraOffAtNext;
    // The choice the step starts with (its Next shows from the start); -1 for none.
    int initialSelect;
};

// Outfit, hairstyle, hair colour, makeup, necklace, in the order they follow one another.
inline constexpr std::array<MeetingStep, 5> kMeetingSteps{{
    {ChangeClothesType::Outfit,
     {8, 9, 10},
     {nullptr, "Chapter 22 Outfit2", "Chapter 22 Outfit3"},
     0,
     false,
     false,
     -1},
    {ChangeClothesType::Haircut,
     {1, 2, 3},
     {nullptr, nullptr, "Chapter 22 Hair"},
     1,
     true,
     false,
     -1},
    {ChangeClothesType::HaircutColor,
     {1, 2, 3},
     {nullptr, nullptr, "Chapter 22 HairColor"},
     0.5,
     false,
     false,
     -1},
    {ChangeClothesType::Makeup,
     {0, 2, 3},
     {nullptr, nullptr, "Chapter 22 Makeup"},
     0.5,
     false,
     true,
     -1},
    {ChangeClothesType::Necklace,
     {1, 2, 3},
     {nullptr, "Chapter 22 Necklace2", "Chapter 22 Necklace3"},
     1,
     true,
     true,
     1},
}};
