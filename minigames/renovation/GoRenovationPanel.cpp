#include "minigames/renovation/GoRenovationPanel.h"

// The panel has no controls of its own yet.
void GoRenovationPanel::Init() {}
