#include "economy/ADTool.h"

// Defined here, beside its reset.
bool ADTool::_isCloseAllAD = true;

void ADTool::ResetStatics() {
    _isCloseAllAD = true;
}
