#include "wardrobe/ChangeClothesPanel.h"

// The panel has no controls of its own yet.
void ChangeClothesPanel::Init() {}
