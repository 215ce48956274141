#include "economy/GemCountPanel.h"

// The panel has no controls of its own yet.
void GemCountPanel::Init() {}
