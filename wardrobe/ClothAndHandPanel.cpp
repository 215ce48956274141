#include "wardrobe/ClothAndHandPanel.h"

// The panel has no controls of its own yet.
void ClothAndHandPanel::Init() {}
