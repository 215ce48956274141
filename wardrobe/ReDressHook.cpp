/*
 * Empties the re-dress hook whenever the engine resets its statics.
 */
#include "wardrobe/ReDressHook.h"

#include "engine/core/Statics.h"

namespace {
const bool kReset = engine::Statics::OnReset([] { ReDressHook::ChangeClothesAction.Clear(); });
}  // namespace
