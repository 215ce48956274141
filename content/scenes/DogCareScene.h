#pragma once

#include "content/DogCareContent.h"

// The dog-care scene "DogFeed": the yard with the basins, kennels and foods of the content, the
// status panel with the need bars, timer and collect button, the care menu with its feeding and
// interaction panels, the one-time basin and kennel choice, a timeline per interaction and one
// for feeding, and the care, basin and kennel cameras. An intro timeline begins the visit; the
// menu's leave button ends it once the menu is away.
void BuildDogCareScene(const DogCareContent& content);
