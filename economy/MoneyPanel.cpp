#include "economy/MoneyPanel.h"

// The panel has no controls of its own yet.
void MoneyPanel::Init() {}
