#include "economy/ADPapawPanel.h"

// The panel has no controls of its own yet.
void ADPapawPanel::Init() {}
