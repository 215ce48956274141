#include "economy/ADTool.h"

#include "engine/core/Statics.h"

namespace {
const bool kReset = engine::Statics::OnReset([] { ADTool::_isCloseAllAD = true; });
}  // namespace
