#include "economy/ADTool.h"

#include "engine/core/Statics.h"

// Defined here, so that every user of the switch links this file and its reset.
bool ADTool::_isCloseAllAD = true;

namespace {
const bool kReset = engine::Statics::OnReset([] { ADTool::_isCloseAllAD = true; });
}  // namespace
